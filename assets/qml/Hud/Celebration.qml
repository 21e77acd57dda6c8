import QtQuick
import QtQuick3D
import Engine
import Pitch

// The winner's confetti; see CelebratoryAnim.
Node {
    Script { type: "CelebratoryAnim"; property Node leftConfetti: first; property Node rightConfetti: second }

    Confetti { id: first; visible: false }
    Confetti { id: second; visible: false }
}
