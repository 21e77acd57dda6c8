import QtQuick
import Engine
import Kit

// Covers the screen between the choice of a language and the restart. A dark card at the middle, 5 by 2,
// with the turning mark above the message.
Rectangle {
    property alias message: text.text
    readonly property Item panel: panel

    objectName: "ReloadNotification"
    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, 0.7)

    MouseArea { anchors.fill: parent }
    Rectangle {
        id: panel

        // The card's layout is drawn 500 wide; this is its size on our canvas.
        readonly property real unit: 310 / 500

        anchors.centerIn: parent
        width: 500 * unit
        height: 200 * unit
        radius: Theme.radius
        color: Qt.rgba(0.1, 0.1, 0.1, 0.95)

        Spinner {
            anchors { centerIn: parent; verticalCenterOffset: -20 * panel.unit }
            width: 64 * panel.unit
            color: Qt.rgba(0.4, 0.9, 0.3, 1)
            turnTime: 1500
        }
        Heading {
            id: text
            anchors { centerIn: parent; verticalCenterOffset: 50 * panel.unit }
            width: 450 * panel.unit
            height: 60 * panel.unit
            caps: false
            color: "white"
            size: 28 * panel.unit
        }
    }
}
