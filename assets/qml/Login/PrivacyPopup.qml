import QtQuick
import Engine
import Kit

// For a new player who declines the terms.
Dimmer {
    Script {
        type: "PrivacyPolicyPopup"
        property Item privacyButton: privacyLink
        property Item termsButton: termsLink
        property Item continueButton: goOn
    }
    PopupFrame {
        id: frame
        key: "Privacy_title"
        closable: false
        content: [
            Showcase { height: 104; picture: "Sprites/Glyphs/lock"; tint: Theme.blue },
            Body { width: frame.contentWidth; key: "Privacy_text" },
            Row {
                Link { id: privacyLink; width: frame.contentWidth / 2; key: "Privacy_policy" }
                Link { id: termsLink; width: frame.contentWidth / 2; key: "Terms_of_service" }
            },
            SlantButton {
                id: goOn
                objectName: "continueAsGuestButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                key: "Privacy_continue"
            }
        ]
    }
}
