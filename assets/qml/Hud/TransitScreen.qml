import QtQuick
import Engine

// The black between two turns.
Sprite {
    id: black

    // Seconds to black and back.
    property real duration: 2

    anchors.fill: parent
    color: "black"
    opacity: 0

    Script { type: "TransitScreen"; property real defaultTrasitionTime: black.duration }
}
