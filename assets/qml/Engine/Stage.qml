import QtQuick
import QtQuick3D
import Engine
import World

// What fills the window: the 3D world, and over it the canvas that scenes are loaded into.
Item {
    id: stage

    readonly property color color: "#0a1230"
    // Under OpenGL the view's picture has its first row at the bottom.
    readonly property bool upsideDown: GraphicsInfo.api === GraphicsInfo.OpenGL

    WorldViewport {
        id: world
        objectName: "view"
        anchors.fill: parent
        visible: false
        // Under the pass the view still renders its picture, but drawing it too would only be hidden:
        // shrunk to nothing, it costs the window no pixels.
        transform: Scale { xScale: smoothing.wanted ? 0 : 1; yScale: xScale }

        // While the still world draws the world again only round what changed, this covers the rest of the
        // view just in front of the lens, which carries it: it is drawn first, and the world behind it fails
        // the depth test unshaded (engine/world/quick/still_world.h). A plain surface, whose pipeline the
        // world already has.
        Model { id: mask; parent: world.camera; visible: false; geometry: MeshGeometry {} materials: Surface { color: "black" } }
    }
    readonly property Model stillMask: mask
    // The world's picture as it was last drawn whole, kept while the camera holds still
    // (engine/world/quick/still_world.h). It is drawn as the smoothing draws it, and in its place.
    ShaderEffectSource {
        objectName: "stillLayer"
        anchors.fill: parent
        sourceItem: smoothing
        live: false
        hideSource: visible
        visible: false
        transform: Scale { yScale: stage.upsideDown ? -1 : 1; origin.y: stage.height / 2 }
    }
    // The world's picture once more, with smoothed edges, in the view's place.
    EdgeSmoothing {
        id: smoothing
        objectName: "smoothing"

        readonly property bool wanted: WorldState.qualityLevel > 0
        // Set by the still world.
        property bool shown: false
        source: world

        anchors.fill: parent
        visible: shown && wanted
        transform: Scale { yScale: stage.upsideDown ? -1 : 1; origin.y: smoothing.height / 2 }
    }
    Repeater {
        model: 4
        WorldPatch { objectName: "patch" + index; source: world; upsideDown: stage.upsideDown }
    }

    Item {
        objectName: "canvas"
        transformOrigin: Item.TopLeft
    }
}
