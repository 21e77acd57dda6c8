import QtQuick
import QtQuick3D
import Engine
import World

// Pulses on the grass around the ball while a shot is being taught.
Node {
    visible: false

    Mesh {
        property real across: 0.7

        model: "Models/Props"
        part: "Quad"
        eulerRotation.x: -90
        // Drawn out along the pitch, since it is seen at a slant.
        scale: Qt.vector3d(across, across * 1.7, 1)
        materials: Surface { texture: "Sprites/Tutorial/highlight"; blended: true }

        SequentialAnimation on across {
            loops: Animation.Infinite

            NumberAnimation { from: 0.7; to: 0.9; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0.7; duration: 500; easing.type: Easing.InOutSine }
        }
    }
    // It pulses while the camera holds still.
    Script { type: "engine::Lively" }
}
