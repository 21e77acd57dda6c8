import QtQuick
import QtQuick3D
import Engine
import World

// The two panes of the "Wall" special effect. Each places and sizes itself.
Node {
    objectName: "Walls"

    component Wall: Node {
        id: wall

        // 0 on the striker's left, 1 on his right.
        property int side
        property real length: 1
        property real height: 1
        // Half the thickness of the volume that the ball meets.
        readonly property real halfWidth: 0.05

        // The pane stands on the volume's side towards the pitch, where the ball turns as it touches it.
        Mesh {
            model: "Models/Props"
            part: "Quad"
            x: wall.side ? -wall.halfWidth : wall.halfWidth
            eulerRotation.y: 90
            scale: Qt.vector3d(wall.length, wall.height, 1)
            materials: Surface { texture: "Sprites/Hud/wall_pane"; blended: true; cullMode: Material.NoCulling }
        }
        // From behind the ball the panes are all but out of the picture; their far ends and their glow on the
        // grass are not.
        Mesh {
            model: "Models/Props"
            part: "Quad"
            position: Qt.vector3d(wall.side ? -0.3 : 0.3, 0, -wall.length / 2)
            eulerRotation.z: wall.side ? 90 : -90
            scale: Qt.vector3d(wall.height, 0.7, 1)
            materials: Surface { texture: "Sprites/Hud/wall_end"; blended: true; cullMode: Material.NoCulling }
        }
        Mesh {
            model: "Models/Props"
            part: "Quad"
            position: Qt.vector3d(wall.side ? -0.7 : 0.7, 0.02 - wall.height / 2, 0)
            eulerRotation: Qt.vector3d(-90, wall.side ? 90 : -90, 0)
            scale: Qt.vector3d(wall.length, 1.4, 1)
            materials: Surface { texture: "Sprites/Hud/wall_glow"; blended: true }
        }
        TriggerBox { id: box }
        Script { type: "WallCollision"; property int wallType: wall.side; property real halfWidth: wall.halfWidth; property var volume: box }
    }

    Wall { side: 0 }
    Wall { side: 1 }
}
