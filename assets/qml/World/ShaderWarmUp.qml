import QtQuick
import QtQuick3D
import Engine

// Draws invisible specks with the materials that first show in mid-turn, so that their shaders are compiled
// while the scene opens.
Node {
    id: root

    component Speck: Mesh { model: "Models/Props"; part: "Quad" }
    component Spark: Particles { autoplay: true; burst: 1; lifetime: [2, 2]; size: [0, 0] }
    component Glassy: Surface { texture: "Textures/Effects/SoftDisc"; blended: true; color: "transparent" }

    scale: Qt.vector3d(1e-6, 1e-6, 1e-6)

    Speck { materials: Glassy { cullMode: Material.NoCulling } }
    Speck { materials: Glassy { shading: "sunlit" } }
    Speck { materials: Glassy { shading: "ribbon"; cullMode: Material.NoCulling } }
    Speck { materials: Glassy { shading: "ribbon"; cullMode: Material.NoCulling; texture: "" } }
    Spark {}
    Spark { texture: "" }

    Timer { interval: 2000; running: true; onTriggered: root.visible = false }
}
