import QtQuick
import QtQuick3D
import Characters
import Engine
import Kit
import Pitch
import World

// The root of every scene in which football is played: ball, goal, players, camera and the swipe's line.
// The scene adds the ground, its HUD and the session that runs the turns; see match/match_session.h.
Scene {
    id: scene

    enum Mode { Practice, Gameplay, Simulation }

    property int mode: MatchScene.Gameplay
    readonly property alias ball: ballRoot
    readonly property alias football: football

    Script {
        type: "GamePlay::DependencyManager"

        property int objectType: scene.mode
        property Node ball: ballRoot
        property Node striker: strikerFigure
        property Node keeper: keeperFigure
        property Node goalPost: goal
        property Node stopperManager: stoppers
        property Node cam: matchCamera
        property Item drawLineManager: swipeLayer
        property Node strikerTarget: gazePoint
        property Node keeperTarget: handsPoint
    }

    MatchCamera {
        id: matchCamera
        ball: ballRoot
        switchesLighting: scene.mode === MatchScene.Gameplay
        aspect: scene.width / scene.height
    }

    Node {
        id: ballRoot
        objectName: "Ball"

        Football { id: football; position: Qt.vector3d(0, 0, 0) }
        Script { type: "BallPhysics"; property Node body: football }
        Script { type: "BallTrail"; property Node trail: football.trail }
        Script { type: "BallMaterial"; property Material ballMaterial: football.material }
        Script { type: "Ball" }
    }
    BlobShadow {
        property real altitude

        size: 0.38 + 0.06 * altitude
        strength: 0.55 / (1 + 0.35 * altitude)

        Script { type: "BallShadow"; property Node ball: football }
    }

    Goal {
        id: goal
        ball: football

        Script {
            type: "GoalPost"

            property Material netMat: goal.netMaterial
            property Material poleMat: goal.frameMaterial
            property Component bullsEyeTarget: BullsEye {}
        }
    }

    Node { id: gazePoint; z: -51.45 }
    StrikerFigure {
        id: strikerFigure
        position: Qt.vector3d(-0.471, 0, -33.7)
        lookTarget: gazePoint

        LowNetworkMarker { id: strikerMarker }
        Script {
            type: ["PracticBehaviour", "GameplayBehaviour", "SimulationBehaviour"][scene.mode]

            property Item inputCanvas: swipeArea
            property Node lowNetwork: strikerMarker
        }
    }

    Node { id: handsPoint }
    KeeperFigure {
        id: keeperFigure
        visible: scene.mode === MatchScene.Gameplay

        LowNetworkMarker { id: keeperMarker }
        Script {
            type: scene.mode === MatchScene.Gameplay ? "KeeperGameplayBehaviour" : "Keeper"

            property Item inputCanvas: keeperCanvas
            property Node lowNetwork: keeperMarker
        }
    }

    Node {
        id: stoppers

        Script { type: "StopperManager"; property Component stopper: StopperFigure {} }
    }
    Node {
        Script {
            type: "EnvironmentManager"

            property Component strikerFogPrefab: FogBank { z: -44 }
            property Component keeperFogPrefab: FogBank { z: -41 }
        }
    }

    ShaderWarmUp {}

    Item { id: swipeArea; anchors.fill: parent }
    Item {
        id: swipeLayer
        anchors.fill: parent

        Script {
            type: "DrawManager"

            property Item pitchArea: swipeArea
            property Component linePrefab: SwipeLine {}
        }
    }
    Item {
        id: keeperCanvas
        anchors.fill: parent
        visible: false

        MoverBar { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 } }
        DiveHint {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            visible: scene.mode === MatchScene.Gameplay
        }
    }
}
