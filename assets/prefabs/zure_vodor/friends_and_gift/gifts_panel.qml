import QtQuick
import Engine
import Kit
import Home

// The gifts panel over the home screen: a gift to send, one waiting to be accepted and one to send back.
Item {
    id: panel
    objectName: "giftsPanel"
    anchors.fill: parent

    Backdrop { dim: 0.6 }
    PopupFrame {
        id: frame
        key: "Gifts_Title"
        content: [
            Body { width: frame.contentWidth; height: 40; key: "Gifts_Hint"; size: 14 },
            GiftCard { width: frame.contentWidth; giftData: ({ uid: "gift-sample-1", userName: "Marta", starLevel: "7", state: 0 }) },
            GiftCard { width: frame.contentWidth; giftData: ({ uid: "gift-sample-2", userName: "Kofi", starLevel: "12", state: 1 }) },
            GiftCard { width: frame.contentWidth; giftData: ({ uid: "gift-sample-3", userName: "Yuki", starLevel: "4", state: 2 }) }
        ]
    }

    Script { type: "CloseGiftButton"; property Item closeObject: panel; property Item closeButton: frame.closeButton }
}
