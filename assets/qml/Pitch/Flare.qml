import QtQuick
import QtQuick3D
import Engine
import World

// A supporters' flare: a flickering flame under a plume of smoke.
Node {
    Particles {
        autoplay: true
        prewarm: true
        rate: 3.5
        lifetime: [2.6, 3.4]
        speed: [0.8, 1.1]
        direction: [0.22, 1, 0]
        spread: 9
        spin: 25
        brightness: 2.6
        size: [0.45, 1.9]
        fade: [0.08, 0.9]
        texture: "Textures/Effects/Puff"
    }
    Mesh {
        id: flame
        model: "Models/Props"
        part: "Quad"
        z: 0.3
        scale: Qt.vector3d(0.45, 0.45, 1)
        materials: Surface { texture: "Textures/Effects/SoftDisc"; color: "#fff1c9"; blended: true }
    }
    Script { type: "Flicker"; property Node light: flame; property real offtime: 0.04 }
    Script { type: "engine::Lively" }
}
