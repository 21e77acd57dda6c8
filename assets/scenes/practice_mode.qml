import QtQuick
import QtQuick3D
import Engine
import Kit
import Match
import Pitch
import Practice
import Tutorial
import World

// The practice levels, on the training ground.
MatchScene {
    mode: MatchScene.Practice

    Script {
        type: "PracticeMode::PracticeModeManager"
        // Before the striker dresses: offline, it is this that loads the profile.
        order: -10

        property var levelManager: levels
        property Item canvasManager: hud
        property Node goalPost: board
        property Node tutorial: coach
    }
    Script {
        id: levels
        type: "LevelManager"

        property Node stopperManager: stoppers
        property Node bullsEyeManager: targets
        property var windManager: wind
    }
    Script { id: wind; type: "StarWindManager" }
    // For when the scene is opened by itself; in the game this copy gives way to the first scene's.
    Item { Script { type: "LivesManager"; order: -20 } }

    TrainingGround {}
    GoalBoard { id: board; multiplierLabel: hud.multiplierLabel }
    Node {
        id: targets
        position: Qt.vector3d(0, 1.16, -52.4)

        Script { type: "StarBullsEyeManager"; property Component targetObject: BreakingTarget {} }
    }
    Node {
        id: stoppers

        Script {
            type: "StarStopperManager"

            property Component stopperPrefab: PracticeStopper {}
            property Component ballSensor: Node {
                property string tag: "Ball"

                objectName: "BallSensor"

                TriggerSphere {}
            }
        }
    }
    Node {
        id: coach

        HighlightRing { id: ring }
        Script { type: "Tutorial::StarTutorialManager"; property Item overlay: hud.tutorial; property Node highlight: ring }
    }
    Confetti { id: leftCannon; x: -1.5; direction: [0.15, 1, 0]; size: [0.06, 0.06]; visible: false }
    Confetti { id: rightCannon; x: 1.5; direction: [-0.15, 1, 0]; size: leftCannon.size; visible: false }
    Script { id: celebration; type: "CelebratoryAnimPractice"; property var cannons: [leftCannon, rightCannon] }

    PracticeHud { id: hud; confetti: celebration }
    PopupLayer {}
}
