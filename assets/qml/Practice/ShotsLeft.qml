import QtQuick
import Engine
import Kit

// The level's shots, as balls. They overlap when there are too many for the room.
Panel {
    id: panel

    property real widest: 250

    objectName: "shotsLeft"
    width: balls.width + 20
    height: 62
    tint: Theme.navy

    Heading { x: 12; y: 5; height: 16; key: "Shots_left"; size: 14; color: Theme.textSoft; shadow: 0 }
    Row {
        id: balls
        x: 10
        y: 23
        spacing: Math.min(3, (panel.widest - 20 - 31 * children.length) / Math.max(1, children.length - 1))
    }
    Script {
        type: "ShootBallCounter"

        property Item ballCounterPanel: balls
        property color consumedColor: Qt.rgba(0.5, 0.5, 0.5, 1)
        property Component ballIconPrefab: Icon { name: "ball"; size: 31 }
    }
}
