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
            // Side by side when both fit, else one above the other.
            Grid {
                x: (frame.contentWidth - width) / 2
                columns: privacyLink.width + termsLink.width <= frame.contentWidth ? 2 : 1
                horizontalItemAlignment: Grid.AlignHCenter

                Link { id: privacyLink; key: "Privacy_policy"; maxWidth: frame.contentWidth }
                Link { id: termsLink; key: "Terms_of_service"; maxWidth: frame.contentWidth }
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
