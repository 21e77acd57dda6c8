import QtQuick
import QtQuick3D
import Engine

// What fills the window: the 3D world, and over it the canvas that scenes are loaded into.
Item {
    readonly property color color: "#0a1230"

    View3D {
        objectName: "view"
        anchors.fill: parent
        visible: false
        camera: lens
        environment: SceneEnvironment {
            antialiasingMode: WorldState.qualityLevel > 0 ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
            antialiasingQuality: SceneEnvironment.High
        }

        // It takes the pose of whichever WorldCamera leads.
        PerspectiveCamera { id: lens; clipFar: 700 }
    }

    Item {
        objectName: "canvas"
        transformOrigin: Item.TopLeft
    }
}
