import QtQuick
import Engine
import Kit

// Edits the player's name and picture; the account can be deleted from here too.
PopupFrame {
    id: frame
    objectName: "changeProfilePanel"
    key: "Edit_Profile"
    content: [
        Item {
            width: frame.contentWidth
            height: 132

            Item {
                id: picture
                objectName: "editPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120

                Avatar { id: avatar; anchors.fill: parent; showLevel: false }
                Pressable { id: pictureTap; objectName: "pictureButton"; anchors.fill: parent }
                IconButton { id: edit; objectName: "editImageButton"; x: parent.width - 34; y: parent.height - 40; width: 40; tone: "lime"; glyph: "edit" }
            }
        },
        Body { width: frame.contentWidth; height: 22; key: "Your_Name"; size: 14; align: Qt.AlignLeft },
        TextField { id: nameField; objectName: "nameField"; width: frame.contentWidth; maximumLength: 16; hintKey: "Name_Hint" },
        Body { width: frame.contentWidth; height: 20; key: "Name_Rule"; size: 12; color: Theme.textFaint; align: Qt.AlignLeft },
        Item {
            width: frame.contentWidth
            height: 54

            SlantButton { id: disabledSave; anchors.horizontalCenter: parent.horizontalCenter; width: 200; interactable: false; key: "Profile_Save" }
            SlantButton { id: save; objectName: "saveProfile"; anchors.horizontalCenter: parent.horizontalCenter; width: 200; tone: "green"; key: "Profile_Save"; visible: false }
        },
        SlantButton {
            id: deleteAccount
            objectName: "deleteAccountButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 40
            tone: "navy"
            key: "Delete_Account"
            textSize: 14
        }
    ]

    Script {
        type: "ChangeUserNameImage"
        property Item changeNameInputField: nameField.input
        property Item userImage: avatar.picture
        property Item closeButton: frame.closeButton
        property Item editImageButton: edit
        property Item pictureButton: pictureTap
        property Item saveButton: save
        property Item disabledSaveButton: disabledSave
        property Item saveLabel: save.label
        property Item deleteAccountButton: deleteAccount
        property string deleteAccountPopup: "Prefabs/ZureVodor/Home/DeleteAccount"
    }
}
