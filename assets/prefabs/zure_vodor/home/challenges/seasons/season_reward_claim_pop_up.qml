import QtQuick
import Engine
import Kit

// A claimed ball or attribute card, with its progress to the next upgrade.
PopupFrame {
    id: frame
    objectName: "seasonRewardClaimPopUp"
    key: "Season_Card_Received"
    content: [
        Item {
            id: holder

            property bool ball

            width: frame.contentWidth
            height: 230

            Rays { anchors.centerIn: parent; width: 300; color: holder.ball ? Theme.blue : Theme.gold; opacity: 0.55 }
            Rectangle {
                anchors.centerIn: parent
                width: 148; height: 210
                radius: 16
                border { width: 4; color: Theme.text }
                gradient: Gradient {
                    GradientStop { position: 0; color: holder.ball ? "#7FB5FF" : "#FFE7A3" }
                    GradientStop { position: 1; color: holder.ball ? "#2F62E0" : "#D99A2B" }
                }

                Sprite { id: icon; x: 24; y: 20; width: 100; height: 100; fit: true }
                Heading { id: level; x: 8; y: 128; width: parent.width - 16; height: 26; size: 18; shadow: 2 }
                ProgressBar {
                    id: cards
                    x: 14; y: 166
                    width: parent.width - 28
                    height: 22
                    tint: Theme.green

                    Heading { id: cardsText; anchors.fill: parent; size: 13; shadow: 0; caps: false }
                }
            }
        },
        Heading { id: name; width: frame.contentWidth; height: 34; size: 26; caps: false },
        Heading { id: value; width: frame.contentWidth; height: 30; size: 24; color: Theme.gold },
        Item {
            width: frame.contentWidth
            height: 66

            SlantButton {
                id: collect
                objectName: "collectButton"
                anchors.centerIn: parent
                width: 220
                height: 60
                tone: "green"
                textSize: 26
            }
        }
    ]

    Script {
        type: "SeasonRewardClaimPopUp"
        property Item closeButton: frame.closeButton
        property Item actionButton: collect
        property Item actionText: collect.label
        property Item rewardParent: holder
        property Item cardIconImage: icon
        property Item cardLevel: level
        property Item cardProgress: cards.fill
        property Item cardProgressText: cardsText
        property Item itemName: name
        property Item itemValue: value
    }
}
