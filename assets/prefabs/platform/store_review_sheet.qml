import QtQuick
import Engine
import Kit

// Stands in for the store's review sheet, over everything else.
Sprite {
    id: sheet

    // 0 when the player leaves without rating.
    property int stars
    signal closed()

    objectName: "storeReview"
    anchors.fill: parent
    z: 1000
    color: "#B0000000"

    MouseArea { anchors.fill: parent }
    PopupFrame {
        id: frame
        key: "Store_Review_Title"
        closeButton.onTapped: { sheet.stars = 0; sheet.closed() }
        content: [
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4

                Repeater {
                    model: 5

                    Pressable {
                        objectName: "star" + (index + 1)
                        width: 52
                        height: 64
                        onTapped: sheet.stars = index + 1

                        Icon { anchors.centerIn: parent; size: 52; name: index < sheet.stars ? "star" : "star_empty" }
                    }
                }
            },
            SlantButton {
                objectName: "sendButton"
                anchors.horizontalCenter: parent.horizontalCenter
                key: "Store_Review_Send"
                interactable: sheet.stars > 0
                onTapped: sheet.closed()
            }
        ]
    }
}
