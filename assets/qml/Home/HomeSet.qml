import QtQuick
import QtQuick3D
import Characters
import Engine
import Pitch
import World

// The corner of a stadium in which the player's footballer poses, and the views of him.
Node {
    readonly property alias striker: striker
    readonly property alias keeper: keeper
    // Deactivating this stops all drawing of the set.
    readonly property alias cameraRig: cameraRig
    readonly property var cameras: [homeView, customisationView, stylesView]

    component View: WorldCamera { fieldOfView: 34; blendTime: 0.35; priority: 1 }

    Stadium { model: "Models/Grounds/Usa"; backWall: 78.1 }
    Node {
        z: -41.45

        ShowcaseFigure { id: striker; eulerRotation.y: 182 }
        ShowcaseFigure { id: keeper; eulerRotation.y: 182; wearsGloves: true; visible: false }
        Node {
            id: cameraRig

            // The world's light, set again whenever the set is shown.
            Script { type: "engine::SceneLighting"; property var lighting: ({ eulerRotation: [-30, -28, 0], ambientColor: "#8c93a3" }) }
            // His boots stay clear of the buttons even when a banner ad pushes those up.
            View { id: homeView; position: Qt.vector3d(0, 1.05, 8.3); eulerRotation.x: -3.5; priority: 10 }
            View { id: customisationView; position: Qt.vector3d(0, 1.05, 5.8); eulerRotation.x: -2.9 }
            View { id: stylesView; position: Qt.vector3d(0, 1.3, 7.2); eulerRotation.x: -7.5 }
        }
    }
}
