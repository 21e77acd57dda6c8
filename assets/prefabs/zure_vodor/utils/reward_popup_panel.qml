import QtQuick
import Engine
import Kit

// One reward, shown big, with the ways to take it: the main button (an ad that makes it bigger, or a plain
// claim), a quiet button for the plain reward, and the close button.
Item {
    id: panel
    objectName: "rewardPopup"
    anchors.fill: parent

    PopupFrame {
        id: frame
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        content: [
            Item {
                width: frame.contentWidth
                height: 170

                Rays {
                    anchors.centerIn: parent
                    width: 250
                    opacity: 0.55
                }
                Sprite {
                    id: picture
                    objectName: "rewardPicture"
                    anchors.centerIn: parent
                    width: 140
                    height: 140
                    fit: true
                }
            },
            Heading {
                id: name
                objectName: "rewardName"
                width: frame.contentWidth
                height: 44
                size: 30
                color: Theme.gold
                caps: false
            },
            SlantButton {
                id: main
                objectName: "rewardButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 250
                height: 76
                tone: "green"

                Sprite {
                    id: adIcon
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                    fit: true
                    sprite: "Sprites/Glyphs/video"
                }
                Heading {
                    id: mainText
                    anchors { fill: parent; leftMargin: adIcon.visible ? 52 : 16; rightMargin: 16; topMargin: 6; bottomMargin: 10 }
                    size: 20
                    lineHeight: 0.9
                }
            }
        ]
    }
    Tap {
        id: tapToClaim
        objectName: "tapToClaim"
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.bottom; topMargin: 22 }
        width: 240
        height: 40

        Body {
            anchors.fill: parent
            key: "Tap_To_Claim"
            color: Theme.textSoft
            size: 17
        }
    }
    Script {
        id: flight
        type: "CurrencyLerping"
        property Item canvasTransform: panel
    }
    Script {
        type: "RewardPopup"
        property Item titleText: frame.titleLabel
        property Item rewardNameText: name
        property Item popupButtonText: mainText
        property Item rewardImage: picture
        property Item buttonIcon: adIcon
        property Item closeButton: frame.closeButton
        property Item popUpButton: main
        property Item tapToClaimButton: tapToClaim
        property QtObject coinLerping: flight
    }
}
