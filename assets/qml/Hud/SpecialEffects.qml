import QtQuick
import QtQuick3D
import Engine
import Pitch
import World

// What the special effects look like; see SpecialShotManager.
Node {
    id: effects

    // The scene's Football.
    property Node football

    Script {
        type: "GamePlay::SpecialShotManager"

        property Node ballMesh: effects.football.mesh
        property Node ballTrail: effects.football.trail
        property Material playerBallMaterial: effects.football.material
        property Material camouflage: grassy

        property Component hologramBallPrefab: Node {
            id: decoy

            // From the real ball's look at 0 to a ghost's at 1.
            property real blend

            objectName: "HologramBall"

            Football {
                id: ghost
                position: Qt.vector3d(0, 0, 0)
                trail.time: 0.5
                trail.headColor: "#b311f7ff"
                material.blended: true
                material.color: Qt.rgba(1 - 0.85 * decoy.blend, 1, 1, 1 - 0.5 * decoy.blend)
            }
            Script { id: flight; type: "BallPhysics"; property Node body: ghost }
            Script { type: "HologramBall"; property var physics: flight; property Material hologramEffect: ghost.material }
        }

        // Between the ball and the goal, so that the keeper sees the shot late.
        property Component smokePrefab: Particles {
            objectName: "Smoke"
            position: Qt.vector3d(0, 0.5, -39.5)
            autoplay: true
            burst: 12
            rate: 9
            lifetime: [2, 2.8]
            area: [3.2, 0.3, 1.5]
            speed: [0.2, 0.45]
            spread: 35
            spin: 25
            size: [1.1, 2]
            fade: [0.2, 0.45]
            colors: ["#d9f4f1df", "#d9cfd3c8"]
            texture: "Textures/Effects/Puff"
        }
    }

    Surface { id: grassy; shading: "sunlit"; widestView: 15; blended: true; color: "#b35fb548"; texture: effects.football.material.texture }
}
