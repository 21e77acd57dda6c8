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

    NumberAnimation on rotation { from: 0; to: 360; duration: spinner.turnTime; loops: Animation.Infinite; running: spinner.visible }
}
