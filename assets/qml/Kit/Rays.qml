import QtQuick
import Engine

// Slowly turning beams of light to put behind a prize.
Sprite {
    id: rays

    width: 240
    height: width
    sprite: "Sprites/Effects/rays"
    color: Theme.gold

    NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: rays.visible }
}
