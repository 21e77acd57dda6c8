import QtQuick
import Engine

// Covers its parent with a picture, cropping rather than stretching it.
Sprite {
    readonly property real aspect: 540 / 844

    anchors.centerIn: parent
    width: Math.max(parent.width, parent.height * aspect)
    height: width / aspect
    sprite: "Sprites/Backgrounds/menu"
}
