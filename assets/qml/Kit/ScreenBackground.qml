import QtQuick
import Engine

// Covers its parent with a picture, cropping rather than stretching it.
Sprite {
    anchors.fill: parent
    crop: true
    sprite: "Sprites/Backgrounds/menu"
}
