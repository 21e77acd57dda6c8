import QtQuick
import QtQuick3D

// The view of the 3D world. Left empty, it is also the benchmark's yardstick.
View3D {
    id: view

    // Its picture matches the window pixel for pixel, so filtering would only cost time.
    smooth: false
    camera: lens
    environment: SceneEnvironment {
        // Multisampling would cost two fifths of all the processor time of a frame here: EdgeSmoothing
        // does the same for a fraction of it.
        antialiasingMode: SceneEnvironment.NoAA
        // Opaque, which spares the window a blend.
        backgroundMode: SceneEnvironment.Color
        clearColor: "#0a1230"
    }

    // It takes the pose of whichever WorldCamera leads.
    PerspectiveCamera { id: lens; clipFar: 700 }

    // The one light of every scene, whose look the scenes set (engine/world/lighting.h).
    readonly property DirectionalLight light: sun
    DirectionalLight { id: sun; ambientColor: "#8c93a3" }
}
