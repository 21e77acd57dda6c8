import QtQuick
import Engine

// The subject of a practice popup, in front of a light that a ShineEffect moves.
Item {
    id: spotlight

    property alias tint: rays.color
    readonly property alias shine: rays

    width: parent.width
    height: 140

    Sprite {
        id: rays
        anchors.centerIn: parent
        width: spotlight.height * 1.5
        height: width
        sprite: "Sprites/Effects/rays"
        opacity: 0.6

        Script { type: "ShineEffect"; property real rotationSpeed: 24; property real scaleSpeed: 0.15 }
    }
}
