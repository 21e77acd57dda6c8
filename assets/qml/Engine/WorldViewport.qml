import QtQuick
import QtQuick3D

// The view of the 3D world. Left empty, it is also the benchmark's yardstick.
View3D {
    id: view

    property bool smoothsEdges: true

    // Its picture matches the window pixel for pixel, so filtering would only cost time.
    smooth: false
    camera: lens
    environment: SceneEnvironment {
        antialiasingMode: view.smoothsEdges ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: SceneEnvironment.High
        // Opaque, which spares the window a blend.
        backgroundMode: SceneEnvironment.Color
        clearColor: "#0a1230"
    }

    // It takes the pose of whichever WorldCamera leads.
    PerspectiveCamera { id: lens; clipFar: 700 }
}
