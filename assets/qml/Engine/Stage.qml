import QtQuick
import QtQuick3D

// What fills the window: the 3D world, and over it the canvas that scenes are loaded into.
Item {
    readonly property color color: "#0a1230"

    View3D {
        objectName: "view"
        anchors.fill: parent
        visible: false
    }

    Item {
        objectName: "canvas"
        transformOrigin: Item.TopLeft
    }
}
