import QtQuick
import Engine

// What fills the window: the 3D world, and over it the canvas that scenes are loaded into.
Item {
    readonly property color color: "#0a1230"

    WorldViewport {
        id: world
        objectName: "view"
        anchors.fill: parent
        visible: false
        // Under the pass the view still renders its picture, but drawing it too would only be hidden:
        // shrunk to nothing, it costs the window no pixels.
        transform: Scale { xScale: smoothing.visible ? 0 : 1; yScale: xScale }
    }
    // The world's picture once more, with smoothed edges, in the view's place.
    EdgeSmoothing {
        id: smoothing

        // Under OpenGL the view's picture has its first row at the bottom.
        readonly property bool upsideDown: GraphicsInfo.api === GraphicsInfo.OpenGL
        source: world

        anchors.fill: parent
        visible: world.visible && WorldState.qualityLevel > 0
        transform: Scale { yScale: smoothing.upsideDown ? -1 : 1; origin.y: smoothing.height / 2 }
    }

    Item {
        objectName: "canvas"
        transformOrigin: Item.TopLeft
    }
}
