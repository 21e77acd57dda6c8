import QtQuick
import QtQuick3D
import Engine
import World

// The ball, on its spot. Its trail has no length until it is given a time.
Node {
    readonly property alias mesh: sphere
    readonly property alias material: leather
    readonly property alias trail: streak
    property string tag: "Ball"

    position: Qt.vector3d(0, 0.1283721, -35.5)

    Mesh {
        id: sphere
        model: "Models/Props"
        part: "Ball"
        materials: Surface { id: leather; shading: "sunlit"; widestView: 15; texture: "Textures/Ball/777dkg0bo2gc4qw" }
    }
    Trail { id: streak; time: 0; width: 0.3; headColor: "#e6ffffff"; tailColor: "#20c3fd50" }
    TriggerSphere {}
    Script { type: "engine::Lively" }
}
