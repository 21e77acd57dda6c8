import QtQuick
import QtQuick3D
import Engine

// A streak behind this node; see engine/world/trail.h.
Node {
    id: trail

    property real time: 0.5
    property real width: 0.2
    property color headColor: "white"
    property color tailColor: "#00ffffff"

    Ribbon { id: strip; texture: "Textures/Effects/SoftDisc" }
    // After whatever moves it.
    Script { type: "engine::Trail"; order: 1000; property Node ribbon: strip }
    Script { type: "engine::Lively"; property real reach: trail.width }
}
