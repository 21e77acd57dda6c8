import QtQuick
import Engine
import Kit

// Covers the screen between the choice of a language and the restart.
Rectangle {
    property alias message: text.text
    readonly property Item panel: panel

    objectName: "ReloadNotification"
    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, 0.7)

    MouseArea { anchors.fill: parent }
    Panel {
        id: panel
        anchors.centerIn: parent
        width: 310
        height: 140

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 24 }
        Heading { id: text; x: 16; y: 82; width: parent.width - 32; height: 38; caps: false; size: 22 }
    }
}
