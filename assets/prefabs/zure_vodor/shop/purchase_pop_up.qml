import QtQuick
import Engine
import Kit

// Asks the player to confirm a purchase for gems.
PopupFrame {
    id: frame
    objectName: "purchasePopUp"
    key: "Shop_Buy_Title"
    content: [
        Showcase { id: showcase; height: 170; tint: Theme.blue },
        Heading { id: name; width: frame.contentWidth; height: 34; size: 28; caps: false },
        Heading { id: value; width: frame.contentWidth; height: 30; size: 26; color: Theme.gold },
        Item {
            width: frame.contentWidth
            height: 66

            SlantButton {
                id: buy
                objectName: "buyButton"
                anchors.centerIn: parent
                width: 220
                height: 62
                tone: "green"
                textSize: 28
            }
        }
    ]

    Script {
        type: "PurchasePopUp"
        property Item closeButton: frame.closeButton
        property Item itemImage: showcase.mark
        property Item itemName: name
        property Item itemValue: value
        property Item actionButton: buy
        property Item actionText: buy.label
    }
}
