import QtQuick
import Engine
import Kit

// The social network's request to friends: the message, and the accounts of this machine it can go to.
Rectangle {
    id: sheet

    property string message
    // One a line, as the service gives them.
    property string names
    property string ids
    // Whom the player chose; nobody when he closes the sheet.
    property string chosenId
    signal chosen()

    readonly property var nameList: names.split("\n").filter(line => line !== "")
    readonly property var idList: ids.split("\n").filter(line => line !== "")

    objectName: "AppRequestSheet"
    anchors.fill: parent
    z: 1000
    color: Qt.alpha(Theme.ink, 0.82)

    MouseArea { anchors.fill: parent }
    PopupFrame {
        id: frame
        key: "App_Request_Title"
        closeButton.onTapped: { sheet.chosenId = ""; sheet.chosen() }
        content: [
            Well {
                width: frame.contentWidth
                height: preview.implicitHeight + 24

                Body {
                    id: preview
                    objectName: "requestMessage"
                    x: 12
                    y: 12
                    width: parent.width - 24
                    size: 13
                    color: Theme.text
                    align: Qt.AlignLeft
                    wrap: true
                    text: sheet.message
                }
            },
            Body { width: frame.contentWidth; visible: sheet.nameList.length === 0; key: "App_Request_Nobody"; size: 13; wrap: true },
            Column {
                width: frame.contentWidth
                spacing: Theme.gap

                Repeater {
                    model: sheet.nameList.length

                    SlantButton {
                        objectName: "recipient" + index
                        x: 10
                        width: frame.contentWidth - 20
                        height: 50
                        tone: "blue"
                        glyph: "person"
                        caption: sheet.nameList[index]
                        onTapped: { sheet.chosenId = sheet.idList[index]; sheet.chosen() }
                    }
                }
            }
        ]
    }
}
