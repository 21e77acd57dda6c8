import QtQuick
import Engine
import Kit
import Home

// The popup of the top bar's picture: the player's profile, and the settings.
PopupFrame {
    id: frame
    objectName: "profilePanel"
    key: "Profile_Title"
    // A tab whose colours and height the script eases between its two looks.
    component ProfileTab: Pressable {
        id: tab
        property alias key: caption.key

        width: 140
        height: 40
        anchors.bottom: parent.bottom
        checkable: true
        autoExclusive: true

        Rectangle { id: ground; anchors.fill: parent; radius: 12; color: "#22305E"; border { width: 1.5; color: Qt.alpha(Theme.edge, 0.55) } }
        Heading { id: caption; anchors { fill: parent; leftMargin: 10; rightMargin: 10; topMargin: 4; bottomMargin: 6 } size: 16; color: Theme.textSoft; shadow: 0 }
        Script {
            type: "ProfileSettingToggle"
            property Item defaultImage: ground
            property Item iconText: caption
            property real lerpInTime: 0.16
            property real lerpOutTime: 0.12
            property color unCheckedColor: "#22305E"
            property color checkedColor: Theme.lime
            property color unCheckedTextColor: Theme.textSoft
            property color checkedTextColor: Theme.ink
            property real checkedHeight: 48
            property real unCheckedHeight: 40
        }
    }

    content: [
        Item {
            width: frame.contentWidth
            height: 48

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                height: parent.height
                spacing: Theme.gap

                ProfileTab { id: profileTab; objectName: "profileTab"; key: "Profile_Tab" }
                ProfileTab { id: settingsTab; objectName: "settingsTab"; key: "Settings_Tab" }
            }
        },
        Item { id: pages; width: frame.contentWidth; height: 560 }
    ]

    Script {
        type: "ProfileSettings"
        property Item closeButton: frame.closeButton
        property string profilePrefab: "Prefabs/ZureVodor/Home/ProfilePage"
        property string settingPrefab: "Prefabs/ZureVodor/Home/SettingsPage"
        property Item prefabSpawner: pages
        property Item profileToggle: profileTab
        property Item settingToggle: settingsTab
    }
}
