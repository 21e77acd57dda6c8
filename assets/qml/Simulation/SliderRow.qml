import QtQuick
import QtQuick.Templates as T
import Engine
import Kit

// One tuning value, to drag or to type. Its objectName tells the simulation which.
Item {
    property alias title: title.text
    property alias to: control.to

    width: parent.width
    height: 32

    Body { id: title; width: 116; height: parent.height; size: 13; align: Qt.AlignLeft; wrap: false }
    T.Slider {
        id: control
        objectName: "Slider"
        anchors { left: title.right; right: field.left; margins: 8 }
        height: parent.height
        background: Well { y: 12; width: control.width; height: 8; radius: 4 }
        handle: Rectangle {
            x: control.visualPosition * (control.width - width)
            y: 6
            width: 20
            height: width
            radius: width / 2
            color: control.pressed ? Theme.text : Theme.lime
        }
    }
    TextField {
        id: field
        objectName: "Field"
        anchors.right: parent.right
        width: 66
        height: 30
        Component.onCompleted: input.font.pixelSize = 14
    }
    Script { type: "Simulation::TestSlider"; property Item slider: control; property Item inputField: field.input }
}
