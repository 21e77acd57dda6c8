import QtQuick
import Engine
import Kit

// One prize's slice of the disc, pointing up from the disc's centre; code turns it to its place.
Item {
    id: segment

    // Set by code.
    property int sweep: 45
    property bool currency
    property bool blinking

    anchors.fill: parent

    Sprite {
        id: ground
        anchors.fill: parent
        sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Disc/wedge_" + Math.max(2, Math.min(12, Math.round(360 / Math.max(1, segment.sweep))))
    }
    // The winner flashes while the flap opens.
    Sprite {
        anchors.fill: parent
        sprite: ground.sprite
        opacity: 0
        SequentialAnimation on opacity {
            running: segment.blinking && segment.visible
            loops: Animation.Infinite
            NumberAnimation { to: 0.75; duration: 180 }
            NumberAnimation { to: 0; duration: 180 }
        }
    }
    Heading {
        id: label
        objectName: "prizeText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.07
        width: parent.width * 0.56 * Math.sin(Math.PI / Math.max(2, 360 / Math.max(1, segment.sweep))) + 16
        height: segment.currency ? 28 : 20
        size: segment.currency ? 24 : 14
        shadow: 2
    }
    Sprite {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.135
        width: 54; height: 54
        sprite: "Sprites/Effects/disc"
        color: Qt.alpha(Theme.ink, 0.3)
    }
    Sprite {
        id: icon
        objectName: "prizeIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.135 + 4
        width: 46; height: 46
        fit: true
    }

    Script {
        type: "DiscSegment"
        property Item ground: ground
        property Item text: label
        property Item frame: frame
        property Item icon: icon
    }
}
