import QtQuick
import QtQuick.Shapes
import Engine
import Kit

// The line under the striker's finger: a white core in a lime glow.
Shape {
    id: line
    objectName: "SwipeLine"

    property string glowPath
    property string corePath

    anchors.fill: parent

    ShapePath {
        fillColor: Qt.alpha(Theme.lime, 0.7)
        fillRule: ShapePath.WindingFill
        strokeColor: "transparent"

        PathSvg { path: line.glowPath }
    }
    ShapePath {
        fillColor: "white"
        fillRule: ShapePath.WindingFill
        strokeColor: "transparent"

        PathSvg { path: line.corePath }
    }
    Script { type: "DrawLine"; property real lineThickness: 11; property real fadeSeconds: 0.55 }
}
