import QtQuick
import Engine
import Kit

// The settings: sound, the account link, the player's ids and language, the policies, and deleting the account.
Column {
    id: page
    objectName: "settingsPage"
    width: parent ? parent.width : 300
    spacing: 10

    component SwitchRow: Well {
        property alias key: name.key
        property alias toggleName: toggle.objectName
        readonly property alias toggle: toggle

        width: page.width
        height: 52

        Body { id: name; x: 14; width: parent.width - 100; height: parent.height; size: 15; align: Qt.AlignLeft; color: Theme.text }
        ToggleSwitch { id: toggle; x: parent.width - width - 12; anchors.verticalCenter: parent.verticalCenter }
    }
    component IdRow: Well {
        property alias key: name.key
        property alias valueName: value.objectName
        readonly property alias value: value

        width: page.width
        height: 52

        Body { id: name; x: 14; y: 4; width: parent.width - 28; height: 18; size: 12; align: Qt.AlignLeft; wrap: false }
        Body { id: value; x: 14; y: 22; width: parent.width - 28; height: 26; size: 14; align: Qt.AlignLeft; color: Theme.text; wrap: false }
    }

    SwitchRow { id: music; toggleName: "musicToggle"; key: "Settings_Music" }
    SwitchRow { id: sounds; toggleName: "soundToggle"; key: "Settings_Sound" }
    Well {
        width: page.width
        height: 60

        Body { x: 14; width: parent.width - 180; height: parent.height; size: 15; align: Qt.AlignLeft; color: Theme.text; key: "Settings_Account" }
        SlantButton {
            id: account
            objectName: "settingsAccountButton"
            x: parent.width - width - 12
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 40
            tone: "blue"
            key: "Settings_Link_Account"
            textSize: 13
        }
    }
    IdRow { id: userId; valueName: "playerIdValue"; key: "Settings_User_Id" }
    IdRow { id: deviceId; valueName: "deviceIdValue"; key: "Settings_Device_Id" }
    IdRow { id: language; key: "Settings_Language" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        SlantButton { id: privacy; objectName: "privacyButton"; width: 140; height: 44; tone: "blue"; key: "Settings_Privacy"; textSize: 14 }
        SlantButton { id: terms; objectName: "termsButton"; width: 140; height: 44; tone: "blue"; key: "Settings_Terms"; textSize: 14 }
    }
    SlantButton {
        id: deleteAccount
        objectName: "settingsDeleteAccount"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 44
        tone: "red"
        key: "Delete_Account"
        textSize: 15
    }

    Script {
        type: "Setting"
        property Item music: music.toggle
        property Item soundEffect: sounds.toggle
        property Item userId: userId.value
        property Item deviceId: deviceId.value
        property Item languageText: language.value
        property Item privacyButton: privacy
        property Item termsButton: terms
        property Item deleteAccountButton: deleteAccount
        property Item fbButton: account
        property Item fbButtonText: account.label
        property string deleteAccountPopup: "Prefabs/ZureVodor/Home/DeleteAccount"
    }
}
