import QtQuick
import Engine
import Kit

// The local gallery: the pictures the player can choose from, over everything else.
Rectangle {
    id: sheet

    // One path a line, the newest first, and each as an address.
    property string files
    property string addresses
    property string chosenFile
    signal chosen()

    readonly property var fileList: files.split("\n").filter(line => line !== "")
    // Empty for a file that is no picture the game can read.
    readonly property var addressList: addresses.split("\n")

    objectName: "GallerySheet"
    anchors.fill: parent
    z: 1000
    color: Qt.alpha(Theme.ink, 0.82)

    MouseArea { anchors.fill: parent }
    PopupFrame {
        id: frame
        key: "Gallery_Title"
        closeButton.onTapped: { sheet.chosenFile = ""; sheet.chosen() }
        content: [
            Body {
                width: frame.contentWidth
                height: 120
                visible: sheet.fileList.length === 0
                key: "Gallery_Empty"
                size: 15
            },
            Flickable {
                id: list
                visible: sheet.fileList.length > 0
                width: frame.contentWidth
                height: Math.min(grid.height, sheet.height * 0.55)
                contentHeight: grid.height
                clip: true

                Grid {
                    id: grid
                    readonly property real side: (list.width - spacing * (columns - 1)) / columns
                    columns: 3
                    spacing: 6

                    Repeater {
                        model: sheet.fileList.length

                        Pressable {
                            objectName: "picture" + index
                            width: grid.side
                            height: grid.side
                            onTapped: { sheet.chosenFile = sheet.fileList[index]; sheet.chosen() }

                            Well { anchors.fill: parent }
                            Spinner { anchors.centerIn: parent; width: 28; height: 28; visible: thumbnail.status === Image.Loading }
                            Glyph { anchors.centerIn: parent; name: "close"; color: Theme.textFaint; visible: thumbnail.status === Image.Error || thumbnail.source == "" }
                            Image {
                                id: thumbnail
                                anchors { fill: parent; margins: 3 }
                                source: sheet.addressList[index] || ""
                                sourceSize { width: 192; height: 192 }
                                fillMode: Image.PreserveAspectCrop
                                asynchronous: true
                                cache: false
                            }
                        }
                    }
                }
            }
        ]
    }
}
