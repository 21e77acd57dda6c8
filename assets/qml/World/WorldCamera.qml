import QtQuick
import QtQuick3D
import Engine

// A point of view on the world; see engine/world/camera.h. Unturned, it looks towards the goal.
Node {
    property real fieldOfView: 60
    property int priority: 0
    // Seconds that the view glides here from the camera before; 0 cuts.
    property real blendTime: 0
    // Smooths the picture of a camera that is moved in fixed steps.
    property bool movesInFixedSteps: false

    // Before whatever moves it.
    Script { type: "engine::Camera"; order: -1000 }
}
