import QtQuick
import Engine
import Kit

// The settings tab: the sound switches and the account link, then the info page with the language, the
// player's ids, the policies, the privacy options, the support page and deleting the account.
Column {
    id: page
    objectName: "settingsPage"
    width: parent ? parent.width : 300
    spacing: 8

    // A switch whose knob the page moves itself, to its resting places at x 15 and 90.
    component SettingSwitch: Pressable {
        id: toggle
        readonly property alias knob: knob

        width: 105
        height: 34
        checkable: true

        Well { anchors.fill: parent; radius: height / 2; color: toggle.checked ? Theme.green : Theme.well }
        Panel {
            id: knob
            objectName: "knob"
            property real anchoredX: 15
            x: anchoredX - width / 2
            y: 4
            width: height
            height: toggle.height - 8
            radius: height / 2
            tint: toggle.checked ? Theme.text : Theme.textFaint
        }
    }
    component SwitchRow: Well {
        property alias key: name.key
        property alias toggleName: toggle.objectName
        readonly property alias toggle: toggle

        width: page.width
        height: 46

        Body { id: name; x: 14; width: parent.width - toggle.width - 40; height: parent.height; size: 15; align: Qt.AlignLeft; color: Theme.text }
        SettingSwitch { id: toggle; x: parent.width - width - 12; anchors.verticalCenter: parent.verticalCenter }
    }
    // A label, the value the player may copy, and the button that copies it.
    component IdRow: Well {
        property alias key: name.key
        property alias valueName: value.objectName
        property alias copyName: copy.objectName
        readonly property alias label: name
        readonly property alias value: value
        readonly property alias copy: copy

        width: page.width
        height: 50

        Body { id: name; x: 14; y: 4; width: copy.x - 24; height: 17; size: 12; align: Qt.AlignLeft; wrap: false }
        Body { id: value; x: 14; y: 21; width: copy.x - 24; height: 25; size: 13; align: Qt.AlignLeft; color: Theme.text; wrap: false }
        IconButton { id: copy; x: parent.width - width - 8; anchors.verticalCenter: parent.verticalCenter; width: 40; glyph: "copy"; tone: "blue" }
    }

    SwitchRow { id: music; toggleName: "musicToggle"; key: "Settings_Music" }
    SwitchRow { id: sounds; toggleName: "soundToggle"; key: "Settings_Sound" }
    Well {
        width: page.width
        height: 50

        Glyph { id: linkedMark; objectName: "fbLogoutImage"; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "check"; size: 22; color: Theme.green }
        Glyph { id: guestMark; objectName: "fbLoginImage"; x: 12; anchors.verticalCenter: parent.verticalCenter; name: "person"; size: 22; color: Theme.textSoft }
        Body { x: 42; width: account.x - 50; height: parent.height; size: 15; align: Qt.AlignLeft; color: Theme.text; key: "Settings_Account" }
        SlantButton {
            id: account
            objectName: "settingsAccountButton"
            x: parent.width - width - 12
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 38
            tone: "blue"
            key: "Settings_Link_Account"
            textSize: 13
        }
    }

    Column {
        id: info
        objectName: "infoPage"
        width: page.width
        spacing: page.spacing

        Well {
            width: page.width
            height: 46

            Body { x: 14; width: language.x - 24; height: parent.height; size: 15; align: Qt.AlignLeft; color: Theme.text; key: "Settings_Language" }
            SlantButton {
                id: language
                objectName: "languageButton"
                x: parent.width - width - 12
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 36
                tone: "navy"
                glyph: "globe"
                textSize: 14
            }
        }
        IdRow { id: userId; valueName: "playerIdValue"; copyName: "copyPlayerId"; key: "Settings_User_Id" }
        IdRow { id: deviceId; valueName: "deviceIdValue"; copyName: "copyDeviceId"; key: "Settings_Device_Id" }
        // One above the other: in several languages a policy's name is one long word that half the page
        // would shrink. Spaced as the rows are, whether or not the privacy options show.
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: page.spacing

            SlantButton { id: privacy; objectName: "privacyButton"; width: 260; height: 38; tone: "blue"; key: "Settings_Privacy"; textSize: 14 }
            SlantButton { id: terms; objectName: "termsButton"; width: 260; height: 38; tone: "blue"; key: "Settings_Terms"; textSize: 14 }
            // Hides itself unless the consent service asks the game to offer the player his choices again.
            SlantButton {
                objectName: "privacyOptionsButton"
                width: 260
                height: 38
                tone: "blue"
                key: "Settings_Privacy_Options"
                textSize: 14

                Script { type: "ConsentFormCheck" }
            }
            SlantButton { id: support; objectName: "supportButton"; width: 260; height: 38; tone: "green"; glyph: "chat"; key: "Settings_Support"; textSize: 14 }
        }
        SlantButton {
            id: deleteAccount
            objectName: "settingsDeleteAccount"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 40
            tone: "red"
            key: "Delete_Account"
            textSize: 15
        }

        Script {
            type: "Info"
            property Item languageButton: language
            property Item languageText: language.label
            property string languagePopup: "Prefabs/Language/LanguageSelectionPopup"
            property Item userIdLabel: userId.label
            property Item userIdValue: userId.value
            property Item userIdCopyButton: userId.copy
            property Item deviceIdValue: deviceId.value
            property Item deviceIdCopyButton: deviceId.copy
            property Item privacyButton: privacy
            property Item termsButton: terms
            property Item privacyText: privacy.label
            property Item termsText: terms.label
            property Item deleteAccountText: deleteAccount.label
            property Item supportButton: support
            property string supportPage: "Prefabs/ZureVodor/Home/SupportPage"
            property Item deleteAccountButton: deleteAccount
            property string deleteAccountPopup: "Prefabs/ZureVodor/Home/DeleteAccount"
        }
    }

    Script {
        type: "Setting"
        property Item music: music.toggle
        property Item soundEffect: sounds.toggle
        property Item musicKnob: music.toggle.knob
        property Item soundEffectKnob: sounds.toggle.knob
        property Item userId: userId.value
        property Item deviceId: deviceId.value
        property Item fbButton: account
        property Item fbButtonText: account.label
        property Item fbLoginImage: guestMark
        property Item fbLogoutImage: linkedMark
    }
}
