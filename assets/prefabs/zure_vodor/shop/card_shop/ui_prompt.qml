import QtQuick
import Engine
import Kit

// A closer look at one card, with the button that buys it.
PopupFrame {
    id: frame
    objectName: "uiPrompt"
    content: [
        Item {
            width: frame.contentWidth
            height: 300

            Item { id: holder; readonly property real cardWidth: 220; anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 300 }
        },
        // What the card gives: a pack of gems or coins, or a number of skill cards; in gold, as the purchase
        // popup writes what it sells.
        Heading { id: details; objectName: "promptDetails"; width: frame.contentWidth; height: 40; size: 26; caps: false; color: Theme.gold },
        Item {
            width: frame.contentWidth
            height: 64

            SlantButton { id: buy; objectName: "promptButton"; anchors.centerIn: parent; width: 200; height: 58; tone: "green" }
        }
    ]

    Script {
        type: "UIPrompt"
        property Item titleText: frame.titleLabel
        property Item detailsText: details
        property Item button: buy
        property Item buttonText: buy.label
        property Item closeButton: frame.closeButton
        property string cardTemplate: "Prefabs/ZureVodor/Shop/CardShop/UICards"
        property Item cardHolder: holder
    }
}
