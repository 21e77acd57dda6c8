import QtQuick
import QtQuick3D
import Engine

// A line through points of the world; see engine/world/polyline.h.
Node {
    property real width: 0.05
    property color color: "white"

    Ribbon { id: strip }
    Script { type: "engine::Polyline"; property Node ribbon: strip }
}
