import QtQuick
import Engine

// What fills the window: the 3D world, and over it the canvas that scenes are loaded into.
Item {
    readonly property color color: "#0a1230"

    WorldViewport {
        objectName: "view"
        anchors.fill: parent
        visible: false
        smoothsEdges: WorldState.qualityLevel > 0
    }

    Item {
        objectName: "canvas"
        transformOrigin: Item.TopLeft
    }
}
