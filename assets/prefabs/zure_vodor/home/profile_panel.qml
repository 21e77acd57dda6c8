import QtQuick
import Engine
import Kit
import Home

// The popup of the top bar's picture: the player's profile, and the settings.
PopupFrame {
    id: frame
    objectName: "profilePanel"
    key: "Profile_Title"
    content: [
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Tab { id: profileTab; objectName: "profileTab"; width: 140; key: "Profile_Tab" }
            Tab { id: settingsTab; objectName: "settingsTab"; width: 140; key: "Settings_Tab" }
        },
        Item { id: pages; width: frame.contentWidth; height: 560 }
    ]

    Script { type: "ProfilePopup"; property Item closeButton: frame.closeButton }
    Script {
        type: "ProfileSettings"
        property string profilePrefab: "Prefabs/ZureVodor/Home/ProfilePage"
        property string settingPrefab: "Prefabs/ZureVodor/Home/SettingsPage"
        property Item prefabSpawner: pages
        property Item profileToggle: profileTab
        property Item settingToggle: settingsTab
    }
}
