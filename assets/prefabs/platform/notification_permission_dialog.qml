import QtQuick
import Engine
import Kit

// Stands in for the phone's own question before an app may post notifications, over everything else.
Sprite {
    id: dialog

    // What the player chose, once `answered` comes.
    property bool lastAnswer
    signal answered()

    objectName: "notificationPermissionDialog"
    anchors.fill: parent
    z: 1000
    color: Qt.rgba(0, 0, 0, 0.6)

    MouseArea { anchors.fill: parent }
    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 340)
        height: column.height + 48
        radius: 28
        color: "#F2EFF7"

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 16

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 44
                height: 44
                radius: 22
                color: "#E1DBF2"

                Icon { anchors.centerIn: parent; name: "bell"; size: 26 }
            }
            Body {
                width: parent.width
                height: Math.max(implicitHeight, 48)
                key: "Notif_system_question"
                size: 19
                color: "#1C1B1F"
            }
            Item { width: 1; height: 4 }
            Repeater {
                model: [{ name: "allowButton", key: "Notif_system_allow", allow: true },
                        { name: "denyButton", key: "Notif_system_deny", allow: false }]

                Pressable {
                    objectName: modelData.name
                    width: column.width
                    height: 48
                    onTapped: { dialog.lastAnswer = modelData.allow; dialog.answered() }

                    Rectangle { anchors.fill: parent; radius: 24; color: "#E1DBF2" }
                    Body { anchors { fill: parent; leftMargin: 16; rightMargin: 16 } key: modelData.key; size: 16; color: "#4A3F8C"; weight: Font.DemiBold }
                }
            }
        }
    }
}
