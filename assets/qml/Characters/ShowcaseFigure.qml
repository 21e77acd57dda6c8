import QtQuick
import QtQuick3D
import Engine
import Pitch
import World

// The player's own footballer on the home screen, one boot on a ball. Dragging across him turns him.
DressedFootballer {
    // The id of the ball at his foot.
    property string ball: "777dkg0bo2gc4qw"

    controller: "Animators/Showcase"
    takesTurns: false

    BlobShadow { position: Qt.vector3d(0.23, 0, -0.3); size: 0.34 }
    Mesh {
        position: Qt.vector3d(0.23, 0.128, -0.3)
        eulerRotation: Qt.vector3d(20, 35, 0)
        model: "Models/Props"
        part: "Ball"
        materials: Surface { shading: "sunlit"; texture: "Textures/Ball/" + ball }
    }
    Script { type: "RotateCharacter"; property real speed: 0.6 }
}
