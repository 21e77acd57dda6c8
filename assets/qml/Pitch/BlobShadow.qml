import QtQuick
import QtQuick3D
import Engine
import World

// A soft shadow on the ground under this node, which should stand at height 0.
Node {
    id: root

    property real size: 0.42
    property real strength: 0.5

    Mesh {
        model: "Models/Props"
        part: "Quad"
        y: 0.008
        eulerRotation.x: -90
        // Drawn out along the pitch, since it is seen at a slant.
        scale: Qt.vector3d(root.size, root.size * 1.7, 1)
        materials: Surface { texture: "Textures/Effects/SoftDisc"; color: Qt.rgba(0.01, 0.08, 0.04, root.strength); blended: true }
    }
    Script { type: "engine::Lively" }
}
