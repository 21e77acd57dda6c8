import QtQuick
import Engine
import Kit

// Frames the highest level reached.
Rectangle {
    objectName: "currentLevelMark"
    anchors.fill: parent
    anchors.margins: 2
    radius: 18
    color: "transparent"
    border { width: 3; color: Theme.lime }

    Rectangle {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: -6 }
        width: 12; height: 34
        radius: 6
        color: Theme.lime
    }
}
