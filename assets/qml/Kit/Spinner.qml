import QtQuick
import Engine

// Shows that something is being waited for.
Sprite {
    id: spinner

    // Milliseconds a turn.
    property int turnTime: 1100

    width: 44
    height: width
    sprite: "Sprites/Effects/spinner"
    color: Theme.lime

    // On the decorations' beat, so that a screen that only waits draws nothing between two beats.
    rotation: visible ? PixelSteps.turn(spinner, PixelSteps.time * 360000 / turnTime % 360, width / 2) : 0
}
