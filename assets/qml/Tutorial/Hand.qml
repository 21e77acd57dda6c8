import QtQuick
import Engine
import Kit

// A pointing hand. The tip of its finger is at the middle of this item.
Item {
    width: 64
    height: width

    Sprite { x: 4; y: 22; width: 84; height: 84; sprite: "Sprites/Tutorial/hand" }
}
