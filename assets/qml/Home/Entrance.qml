import QtQuick
import Engine
import Kit

// Slides and fades its object in. List it in a tab screen's `entrances`.
Script {
    type: "CanvasGroupTransition"
    // The way it travels to its place, with y upwards.
    property point offset: Qt.point(0, 40)
    property real animDuration: 0.2
}
