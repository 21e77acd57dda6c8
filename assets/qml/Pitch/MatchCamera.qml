import QtQuick
import QtQuick3D
import Engine
import World

// The camera of a match, with its tuning and the light on the players.
//
// The striker's view decides how swipes feel, because they are classed by fixed heights of the screen: from
// either spot the ball lies below 0.25 of it, the goal line near 0.41 and the bar near 0.57. A long lens from far
// back keeps the goal nearly the same size from both, and the striker's head below the goal.
Node {
    id: root

    property Node ball
    // Practice and the simulation keep the striker's light throughout.
    property bool switchesLighting: true
    // The window's width to its height. The keeper's lens is chosen so that the goal fills that width.
    property real aspect: 9 / 16
    readonly property real keeperLens: 2 * Math.atan(0.16 / Math.min(aspect, 0.6)) * 180 / Math.PI

    WorldCamera {
        position: Qt.vector3d(0, 3.2, -19.5)
        eulerRotation.x: -3.3
        fieldOfView: 26
        priority: 10
        movesInFixedSteps: true

        Script {
            type: "CameraMovement"
            // After the ball has moved.
            order: 50

            property Node ball: root.ball
            // The world's light, for either view.
            property var strikerLighting: ({ eulerRotation: [-42, -32, 0], ambientColor: "#8c93a3" })
            property var keeperLighting: ({ eulerRotation: [-42, -148, 0], ambientColor: "#8c93a3" })
            property bool switchesLighting: root.switchesLighting
            property var goalPosition: [0, 1.3, 52.45]
            property real deadZone: 0.12
            // The chase swoops over the striker's head, and ends close on the net.
            property var strikerConstants: ({
                fieldOfView: 26, idleCamOffset: [0, 3.07, 16], initialLookAtRatio: 0,
                followSpeed: [3.2, 2.2, 13], maxLimit: [2.4, 3.9, 31], yLookConstraints: 0.35
            })
            // High behind the goal, so that the striker shows above the bar and the keeper below it.
            property var keeperConstants: ({
                fieldOfView: root.keeperLens, idleCamOffset: [0, 6.6, 22], maxLimit: [0, 0, 39.5], yLookConstraints: 0
            })
        }
    }
}
