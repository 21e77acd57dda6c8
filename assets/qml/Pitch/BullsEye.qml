import QtQuick
import QtQuick3D
import World

// A round target that faces the striker. To break it, hide the face and play the shards.
Node {
    id: root

    property real radius: 0.48
    readonly property alias face: disc
    readonly property alias shards: pieces

    Mesh {
        id: disc
        model: "Models/Props"
        part: "Target"
        scale: Qt.vector3d(root.radius / 0.48, root.radius / 0.48, 1)
        materials: Surface {}
    }
    Particles {
        id: pieces
        part: "Shard"
        texture: ""
        billboard: false
        burst: 16
        area: [root.radius, root.radius, 0]
        spread: 110
        speed: [1.5, 3.6]
        lifetime: [0.55, 0.85]
        gravity: 8
        spin: 600
        size: [0.34, 0.24]
    }
}
