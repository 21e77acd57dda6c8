import QtQuick
import Engine
import Kit

// Offers a broke player the fee of the first tier.
PopupFrame {
    id: frame
    objectName: "notEnoughCoins"
    key: "Free_Coins_Title"
    content: [
        Showcase { height: 150; picture: "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_large" },
        Item {
            width: frame.contentWidth
            height: 130

            Item {
                id: offer
                anchors.fill: parent

                Body { width: parent.width; height: 56; key: "Free_Coins_Text" }
                SlantButton {
                    id: claim
                    objectName: "freeCoinsButton"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 250
                    height: 60
                    key: "Free_Coins_Button"
                    picture: "Sprites/Icons/coin"
                }
            }
            Spinner { id: waiting; objectName: "freeCoinsSpinner"; anchors.centerIn: parent; width: 56; visible: false }
        }
    ]

    Script {
        type: "NotEnoughCoins"
        property Item offerPanel: offer
        property Item loadingPanel: waiting
        property Item freeCoinsButton: claim
        property Item closeButton: frame.closeButton
    }
}
