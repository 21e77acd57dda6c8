import QtQuick
import Engine

// A white symbol of assets/sprites/glyphs; `color` tints it.
Sprite {
    property string name
    property real size: 24

    width: size
    height: size
    fit: true
    sprite: name ? "Sprites/Glyphs/" + name : ""
}
