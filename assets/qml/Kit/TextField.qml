import QtQuick
import Engine

// One line of typed text, with a hint while it is empty.
Well {
    property alias hintKey: hint.key
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    readonly property alias input: input

    width: 280
    height: 50
    border.width: 2
    border.color: input.activeFocus ? Theme.lime : Theme.edge

    Body {
        id: hint
        anchors { fill: input; leftMargin: 5 }
        visible: input.displayText === ""
        align: Qt.AlignLeft
        color: Theme.textFaint
        wrap: false
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
        clip: true
        color: Theme.text
        selectionColor: Theme.blue
        font { family: Theme.bodyFont; pixelSize: 19; bold: true }
        verticalAlignment: TextInput.AlignVCenter
    }
}
