import QtQuick
import Engine
import Kit

// The support page: where to ask for help, and the button that opens the game's page on social media.
PopupFrame {
    id: frame
    objectName: "supportPage"
    key: "Support_Title"
    content: [
        Item {
            width: frame.contentWidth
            height: 96

            Panel {
                anchors.centerIn: parent
                width: 92
                height: 92
                radius: 46
                tint: Theme.green
                Glyph { anchors.centerIn: parent; name: "chat"; size: 52 }
            }
        },
        Body { width: frame.contentWidth; height: 86; key: "Support_Text"; size: 15; wrap: true },
        SlantButton { id: chat; objectName: "chatWithUs"; anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 52; tone: "green"; glyph: "chat"; key: "Chat_With_Us" },
        Body { width: frame.contentWidth; height: 40; key: "Support_Note"; size: 12; color: Theme.textFaint; wrap: true }
    ]

    Script { type: "ChatWithUs"; property Item chatButton: chat }
    Script { type: "CloseProfile"; property Item button: frame.closeButton }
}
