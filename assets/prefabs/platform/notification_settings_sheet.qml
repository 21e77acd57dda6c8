import QtQuick
import Engine
import Kit

// Stands in for the phone's settings page of the game's notifications, over everything else.
Sprite {
    id: sheet

    property bool allowed
    signal closed()

    objectName: "notificationSettings"
    anchors.fill: parent
    z: 1000
    color: "#FAF8FD"

    MouseArea { anchors.fill: parent }
    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20; topMargin: 48 }
        spacing: 20

        Label {
            width: parent.width
            height: 44
            key: "Notif_settings_title"
            family: Theme.bodyFont
            size: 30
            color: "#1C1B1F"
            align: Qt.AlignLeft
            valign: Qt.AlignVCenter
        }
        Row {
            spacing: 14

            Rectangle {
                width: 56
                height: 56
                radius: 14
                color: Theme.navy

                Sprite { anchors { fill: parent; margins: 6 } sprite: "Sprites/logo"; fit: true }
            }
            Label {
                height: 56
                text: "Brellix Football"
                family: Theme.bodyFont
                size: 18
                color: "#1C1B1F"
                align: Qt.AlignLeft
                valign: Qt.AlignVCenter
            }
        }
        Rectangle {
            width: parent.width
            height: 92
            radius: 22
            color: "#EDE8F5"

            Column {
                anchors { left: parent.left; right: toggle.left; verticalCenter: parent.verticalCenter; leftMargin: 18; rightMargin: 12 }
                spacing: 2

                Body { width: parent.width; height: Math.max(implicitHeight, 24); key: "Notif_settings_switch"; size: 16; color: "#1C1B1F"; align: Qt.AlignLeft }
                Body { width: parent.width; height: Math.max(implicitHeight, 20); key: "Notif_settings_hint"; size: 13; color: "#5F5A6E"; align: Qt.AlignLeft }
            }
            ToggleSwitch {
                id: toggle
                objectName: "notificationSwitch"
                anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
                checked: sheet.allowed
                onTapped: sheet.allowed = checked
            }
        }
    }
    Pressable {
        objectName: "settingsDone"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: Math.min(parent.width - 40, 320)
        height: 50
        onTapped: sheet.closed()

        Rectangle { anchors.fill: parent; radius: 25; color: "#5B4BC4" }
        Body { anchors.fill: parent; key: "Notif_settings_done"; size: 17; color: "white"; weight: Font.DemiBold }
    }
}
