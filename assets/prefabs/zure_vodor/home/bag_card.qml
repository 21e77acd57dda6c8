import QtQuick
import QtQuick3D
import Engine
import World

// One card out of a bag, 0.9 by 1.26 at full size. Its children keep their places: 0 the body, 1 the
// timeline, 2 the plane of its face, which the timeline shows once the face has been filled.
Node {
    id: card

    // The card texture of its kind, and its opacity while it fades in at the end.
    property string texture: "Textures/CardTextures/asset_card"
    property real fade: 1
    // What the timeline drives: the flight out of the bag, the turn that shows its face, its size.
    property real rise: 0.25
    property real near: 0
    property real turn: 180
    property real roll: 0
    property real size: 0.15

    position: Qt.vector3d(0, rise, near)
    eulerRotation: Qt.vector3d(0, turn, roll)
    scale: Qt.vector3d(size, size, size)

    Node {
        Mesh {
            model: "Models/Bags"
            part: "Card"
            materials: Surface { texture: card.texture; color: Qt.rgba(1, 1, 1, card.fade); blended: card.fade < 1 }
        }
    }
    Node {
        Animator {
            id: timeline

            // It flies up out of the bag showing its back, turns to show its face at the top of its flight, comes
            // to the player and hovers. Its cues come in the order sound, fill, rest.
            Clip {
                name: "Reveal"
                length: 3.2
                Track { target: card; property: "rise"; keys: [[0, 0.25], [0.45, 1.75, "OutQuad"], [1.15, 1.05, "InOutQuad"], [2.2, 1.12, "InOutSine"], [3.2, 1.05, "InOutSine"]] }
                Track { target: card; property: "near"; keys: [[0, 0], [0.45, -0.1], [1.15, 1.9, "InOutQuad"]] }
                Track { target: card; property: "turn"; keys: [[0, 540], [0.45, 200, "OutQuad"], [1.0, 0, "OutBack"]] }
                Track { target: card; property: "roll"; keys: [[0, -25], [0.6, 8, "OutQuad"], [1.15, 0, "InOutQuad"], [2.2, 1.5, "InOutSine"], [3.2, 0, "InOutSine"]] }
                Track { target: card; property: "size"; keys: [[0, 0.15], [0.45, 0.5, "OutQuad"], [1.15, 0.6, "OutBack"]] }
                Cue { time: 0.42; event: "TriggerAudio" }
                Cue { time: 0.5; event: "FillDetails" }
                Cue { time: 1.5; event: "SetBreathingState" }
            }
        }
    }
    // The plane of the face, which is drawn on the canvas over it (see BagFacePlacer).
    Node { id: face; visible: false; z: 0.02 }

    Script { type: "BagOpening::BagOpeningListeners"; property QtObject timeline: timeline; property Node cardCanvas: face }
}
