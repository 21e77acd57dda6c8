import QtQuick
import Engine
import Kit

// One attribute of the two players. The bars grow outwards from its name.
Item {
    id: row

    // In the list; later rows arrive later.
    property int place
    property real arrival: 0

    // Laid out for the opponent; the player's is its mirror image.
    component Side: Item {
        id: side

        property color tint
        property bool mirrored
        property real value
        property real growth
        readonly property var parts: ({ slider: side, value: number, icon: mark, arrowHighlight: lead })

        function at(x, size) { return mirrored ? width - x - size : x }

        width: 179
        height: 44

        ProgressBar {
            x: side.at(4, width); y: 23
            width: 104; height: 14
            scale: side.mirrored ? -1 : 1
            tint: side.tint
            value: side.value * side.growth
        }
        Heading { id: number; x: side.at(110, width); y: 8; width: 32; height: 30 }
        Sprite { id: mark; x: side.at(142, width); y: 6; width: 32; height: 32 }
        Glyph { id: lead; x: side.at(88, width); y: 6; visible: false; name: "arrow"; size: 14; color: side.tint }
    }

    objectName: "attributeRow" + place
    width: 358
    height: 44
    opacity: Math.min(1, arrival * 3)
    transform: Translate { y: 30 * (1 - Math.min(1, row.arrival * 2)) }

    SequentialAnimation on arrival {
        PauseAnimation { duration: 1 + row.place * 90 }
        NumberAnimation { to: 1; duration: 800; easing.type: Easing.OutCubic }
    }

    Well { anchors.fill: parent; color: Qt.alpha(Theme.navy, 0.92) }
    Side { id: mine; tint: Theme.lime; mirrored: true; growth: row.arrival }
    Side { id: theirs; x: 179; tint: Theme.orange; growth: row.arrival }
    Heading { id: name; anchors.horizontalCenter: parent.horizontalCenter; y: 4; width: 160; height: 19; size: 15; shadow: 0; color: Theme.textSoft }

    Script {
        type: "AttributeMatchMaking"
        property var playerStats: mine.parts
        property var opponentStats: theirs.parts
        property Item title: name
    }
}
