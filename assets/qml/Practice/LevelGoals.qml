import QtQuick
import Engine
import Kit

// The level's number over the hits that it asks for.
Panel {
    objectName: "levelGoals"
    width: 156
    height: 68
    tint: Theme.navy

    Heading { id: level; objectName: "levelText"; x: 8; y: 6; width: parent.width - 16; height: 26; size: 22 }
    Row { id: dots; anchors.horizontalCenter: parent.horizontalCenter; y: 35; spacing: 4 }
    Script {
        type: "TargetHitCounter"

        property Item levelText: level
        property Item dotsContainer: dots
        property Component dotPrefab: Rectangle {
            id: dot

            property bool filled: false

            width: 24
            height: width
            radius: width / 2
            color: filled ? Theme.lime : Theme.well
            border { width: 2; color: filled ? "white" : Theme.edge }

            Glyph { anchors.centerIn: parent; visible: dot.filled; name: "check"; size: 14; color: Theme.ink }
        }
    }
}
