import QtQuick
import Engine

// A rectangle of the screen in which the world's picture, drawn again round what changed, is smoothed over the
// kept picture of it while the camera holds still (engine/world/quick/still_world.h, which places it).
Item {
    id: patch

    // The world's view, whose picture fills the window.
    property variant source
    // Set by the still world, in the window's coordinates.
    property rect inner
    property bool upsideDown: false

    x: inner.x
    y: inner.y
    width: inner.width
    height: inner.height
    visible: false

    EdgeSmoothing {
        readonly property size whole: Qt.size(Math.max(1, patch.parent.width), Math.max(1, patch.parent.height))

        source: patch.source
        sourceSize: whole
        area: Qt.rect(patch.x / whole.width,
                      (patch.upsideDown ? whole.height - patch.y - patch.height : patch.y) / whole.height,
                      patch.width / whole.width, patch.height / whole.height)
        anchors.fill: parent
        transform: Scale { yScale: patch.upsideDown ? -1 : 1; origin.y: patch.height / 2 }
    }
}
