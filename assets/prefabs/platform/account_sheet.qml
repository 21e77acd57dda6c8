import QtQuick
import Engine
import Kit

// The local social network's "Continue as ..." sheet, over everything else.
Rectangle {
    id: sheet

    // One a line, as the service gives them.
    property string choices
    property string ids
    // What the player chose: an account, or a new one by its name; neither when he declines.
    property string chosenId
    property string newName
    signal chosen()

    readonly property var choiceList: choices.split("\n").filter(line => line !== "")
    readonly property var idList: ids.split("\n").filter(line => line !== "")

    objectName: "AccountSheet"
    anchors.fill: parent
    z: 1000
    color: Qt.alpha(Theme.ink, 0.82)

    MouseArea { anchors.fill: parent }
    PopupFrame {
        id: frame
        key: "Account_Title"
        closeButton.onTapped: { sheet.chosenId = ""; sheet.newName = ""; sheet.chosen() }
        content: [
            Body { width: frame.contentWidth; key: "Account_Question"; size: 15; color: Theme.text },
            Body { width: frame.contentWidth; visible: sheet.choiceList.length === 0; key: "Account_None"; size: 13 },
            Column {
                width: frame.contentWidth
                spacing: Theme.gap

                Repeater {
                    model: sheet.choiceList.length

                    SlantButton {
                        objectName: "account" + index
                        x: 10
                        width: frame.contentWidth - 20
                        height: 50
                        tone: "blue"
                        caption: sheet.choiceList[index]
                        onTapped: { sheet.chosenId = sheet.idList[index]; sheet.chosen() }
                    }
                }
            },
            TextField { id: name; objectName: "newAccountName"; x: 10; width: frame.contentWidth - 20; hintKey: "Account_New_Hint"; maximumLength: 24 },
            SlantButton {
                objectName: "newAccount"
                x: 10
                width: frame.contentWidth - 20
                height: 50
                key: "Account_New"
                interactable: name.text.trim().length >= 3
                onTapped: { sheet.chosenId = ""; sheet.newName = name.text.trim(); sheet.chosen() }
            }
        ]
    }
}
