import QtQuick
import Engine

// Slowly turning beams of light to put behind a prize. Turning them costs a frame no more than a change of
// transform.
Beams {
    id: rays

    width: 240
    height: width
    color: Theme.gold

    NumberAnimation on rotation { from: 0; to: 360; duration: 24000; loops: Animation.Infinite; running: rays.visible }
}
