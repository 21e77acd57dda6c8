import QtQuick
import Engine
import Kit

// Deleting the account, asked twice.
PopupFrame {
    id: frame
    objectName: "deleteAccountPopup"
    key: "Delete_Account"
    closable: true

    // The second step's alert makes the popup grow, with a slight overshoot.
    Behavior on height {
        enabled: alert.visible
        NumberAnimation { duration: 200; easing.type: Easing.OutBack }
    }
    content: [
        Icon { id: alert; objectName: "deleteAlert"; anchors.horizontalCenter: parent.horizontalCenter; name: "heart_empty"; size: 64 },
        Heading { id: title; width: frame.contentWidth; height: 34; key: "Delete_Account_Title"; size: 22; color: Theme.red },
        Body { id: description; width: frame.contentWidth; height: 72; key: "Delete_Account_Text" },
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            SlantButton { id: keep; objectName: "keepAccount"; width: 140; height: 50; tone: "blue"; key: "Account_Keep" }
            SlantButton { id: remove; objectName: "confirmDelete"; width: 140; height: 50; tone: "red"; key: "Account_Delete" }
        }
    ]

    Script {
        type: "DeleteAccount"
        property Item titleText: title
        property Item descText: description
        property Item alertIcon: alert
        property Item keepAccountButton: keep
        property Item deleteButton: remove
        property Item closeButton: frame.closeButton
    }
}
