import QtQuick
import Engine

// Slowly turning beams of light to put behind a prize. Turning them costs a frame no more than a change of
// transform, and they turn on only when their tips would move by a pixel.
Beams {
    id: rays

    property real turn

    width: 240
    height: width
    color: Theme.gold
    rotation: PixelSteps.turn(rays, turn, width / 2)

    NumberAnimation on turn { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: rays.visible }
}
