import QtQuick
import QtQuick3D
import Engine
import World

// A supporters' flag on a pole that is swung from side to side. The node is where the pole is held.
Node {
    id: root

    property Material cloth
    property Material pole
    property real lean: 0

    eulerRotation.z: lean

    Mesh { model: "Models/Props"; part: "FlagPole"; y: 2.4; materials: root.pole }
    Mesh { model: "Models/Props"; part: "FlagCloth"; y: 2.4; materials: root.cloth }

    Animator {
        id: swing
        Clip {
            name: "Take 001"
            loop: true
            Track { target: root; property: "lean"; keys: [[0, -11], [1.3, 13, "InOutSine"], [2.6, -11, "InOutSine"]] }
        }
    }
    Script { type: "FlagAnimationOffset"; property QtObject animator: swing }
    // The cloth's ripple, at the largest flag's scale.
    Script { type: "engine::Lively"; property real reach: 0.7 }
}
