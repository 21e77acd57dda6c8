import QtQuick
import Engine

// Slowly turning beams of light to put behind a prize. Turning them costs a frame no more than a change of
// transform, and they turn on the decorations' beat, only when their tips would move by a pixel.
Beams {
    id: rays

    // Degrees a second.
    property real speed: 15

    width: 240
    height: width
    color: Theme.gold
    rotation: visible ? PixelSteps.turn(rays, PixelSteps.time * speed % 360, width / 2) : 0
}
