import QtQuick
import Engine
import Kit

// One big word on a band that sweeps across the screen. Its clip "Show" ends in the cue "CallBack".
Item {
    id: banner

    property alias text: word.text
    property color tint
    property bool radiant: false
    // The canvas is this wide on a phone of 9:16, the widest of phones. On a wider window the word keeps to
    // that width, and the band comes down by as much as its tilt lifts its longer ends, so that the banner
    // reaches no higher than on a phone and meets nothing that is parked above it.
    readonly property real phoneWidth: 475
    readonly property real tilt: -5

    width: parent.width
    height: 96
    y: parent.height * 0.24 + Math.max(0, width - phoneWidth) * Math.abs(Math.sin(tilt * Math.PI / 180)) / 2
    visible: false

    Item {
        anchors.centerIn: parent
        visible: banner.radiant

        PaperBurst { id: burst }
    }
    Item {
        id: band
        objectName: "bannerBand"
        anchors.centerIn: parent
        width: parent.width + 80
        height: parent.height
        rotation: banner.tilt

        Sprite { anchors.fill: parent; sprite: "Sprites/Hud/band"; color: banner.tint }
        Heading {
            id: word
            objectName: "bannerText"
            anchors.centerIn: parent
            // Leaning, swelling and outlined, a word that fills this still stays on the screen.
            width: Math.min(banner.width, banner.phoneWidth) - 90
            height: 72
            size: 66
            weight: Font.Black
            italic: true
            outline: 3
            outlineColor: Theme.ink
            shadow: 5
        }
    }

    Animator {
        Clip {
            name: "Show"

            Track { target: banner; property: "opacity"; keys: [[0, 1], [1.2, 1], [1.35, 0]] }
            Track { target: band; property: "offsetX"; keys: [[0, -560], [0.2, 0, "OutCubic"], [1.15, 0], [1.35, 560, "InCubic"]] }
            Track { target: word; property: "opacity"; keys: [[0.08, 0], [0.2, 1]] }
            Track { target: word; property: "scale"; keys: [[0.08, 2.2], [0.34, 1, "OutBack"], [1.35, 1.06]] }
            Track { target: burst; property: "progress"; keys: [[0.18, 0], [1.35, 1]] }
            Cue { time: 1.35; event: "CallBack" }
        }
    }
}
