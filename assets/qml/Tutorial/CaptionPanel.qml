import QtQuick
import Engine
import Kit

// One line of coaching.
Panel {
    readonly property alias label: words

    anchors.horizontalCenter: parent.horizontalCenter
    width: 320
    height: 54
    tint: Theme.navy
    border.color: Theme.lime

    Heading { id: words; anchors { fill: parent; margins: 6; leftMargin: 14; rightMargin: 14 } size: 19; caps: false; wrap: true }
}
