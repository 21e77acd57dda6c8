import QtQuick
import QtQuick3D
import Engine
import World

// The goal, on its line. Its net gives when `ball` runs into it.
Node {
    id: root

    property Node ball
    readonly property alias netMaterial: net
    readonly property alias frameMaterial: frame

    z: -52.45

    Mesh { model: "Models/Goal"; part: "Shadow"; materials: Surface { blended: true } }
    Mesh {
        model: "Models/Goal"
        part: "Frame"
        // It writes its depth, so that the net cannot show through it.
        materials: Surface { id: frame; blended: true; depthDrawMode: Material.AlwaysDepthDraw }
    }
    Mesh {
        model: "Models/Goal"
        part: "Net"
        materials: Surface {
            id: net

            property vector3d point
            property vector3d impact: Qt.vector3d(point.x, point.y, -point.z)
            property real bulge: 0

            shading: "net"
            texture: "Textures/Effects/Net"
            blended: true
            cullMode: Material.NoCulling
        }
        // It gives by up to about this much where the ball strikes it.
        Script { type: "engine::Lively"; property real reach: 1.4 }
    }
    Script {
        type: "GoalNet"
        property Node ball: root.ball
        property Material material: net
        property var size: [6.172, 2.32, 2]
    }
}
