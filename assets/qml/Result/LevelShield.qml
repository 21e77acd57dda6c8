import QtQuick
import Engine
import Kit

// The player's level on a shield.
Sprite {
    id: shield

    readonly property alias label: level

    height: width
    fit: true
    sprite: "Sprites/Result/shield"

    Heading {
        id: level
        anchors.centerIn: parent
        width: shield.width * 0.56
        height: width
        size: shield.width * 0.5
        outline: shield.width / 60
        outlineColor: Theme.ink
    }
}
