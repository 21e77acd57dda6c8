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
            // Opaque, which spares the window a blend.
            backgroundMode: SceneEnvironment.Color
            clearColor: "#0a1230"
        }

        // It takes the pose of whichever WorldCamera leads.
        PerspectiveCamera { id: lens; clipFar: 700 }
    }

    Item {
        objectName: "canvas"
        transformOrigin: Item.TopLeft
    }
}
