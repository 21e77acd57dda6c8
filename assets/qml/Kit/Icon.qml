import QtQuick
import Engine

// A full-colour picture of assets/sprites/icons.
Sprite {
    property string name
    property real size: 32

    width: size
    height: size
    fit: true
    sprite: name ? "Sprites/Icons/" + name : ""
}
