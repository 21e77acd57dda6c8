import QtQuick
import Engine
import Kit

// Asks the player for a name.
Dimmer {
    id: panel

    // What is shown instead when the terms are declined.
    property Item declinedPopup

    Script {
        type: "NameFirstLogin"
        property Item input: field.input
        property Item description: prompt
        property color refusalColor: Theme.gold
        property Item closeButton: frame.closeButton
        property Item saveButton: save
        property Item saveLabel: save.label
        property Item terms: consent
        property Item checkToggle: agree
        property Item privacyButton: privacyLink
        property Item termsButton: termsLink
        property Item privacyPopup: panel.declinedPopup
    }
    PopupFrame {
        id: frame
        key: "Name_title"
        spacing: 12
        content: [
            Showcase { height: 116; picture: "Sprites/Icons/shirt"; tint: Theme.lime },
            Body { id: prompt; width: frame.contentWidth; height: 44; key: "Name_prompt" },
            TextField {
                id: field
                width: frame.contentWidth
                maximumLength: 14
                hintKey: "Name_hint"
                input.objectName: "nameInput"
            },
            Column {
                id: consent
                width: frame.contentWidth

                Row {
                    spacing: 10

                    ToggleSwitch { id: agree; objectName: "termsToggle"; checked: true }
                    Body {
                        width: consent.width - agree.width - 10
                        height: agree.height
                        size: 13
                        align: Qt.AlignLeft
                        key: "Name_consent"
                    }
                }
                // Side by side when both fit, else one above the other.
                Grid {
                    x: (consent.width - width) / 2
                    columns: privacyLink.width + termsLink.width <= consent.width ? 2 : 1
                    horizontalItemAlignment: Grid.AlignHCenter

                    Link { id: privacyLink; objectName: "privacyLink"; key: "Privacy_policy"; maxWidth: consent.width }
                    Link { id: termsLink; objectName: "termsLink"; key: "Terms_of_service"; maxWidth: consent.width }
                }
            },
            SlantButton {
                id: save
                objectName: "saveNameButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                tone: "green"
                key: "Name_save"
            }
        ]
    }
}
