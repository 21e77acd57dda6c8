import QtQuick
import Engine
import Kit

// One card of the gifts panel: a friend with his level, what the gift is, and the button that sends it,
// accepts it or sends one back.
Card {
    id: card

    // Set by the panel.
    property var giftData: ({ uid: "", userName: "", starLevel: "1", state: 0 })

    objectName: "giftCard"
    width: parent ? parent.width : 300
    height: 78
    radius: 16

    Avatar { id: avatar; x: 8; y: 7; width: 64; levelLabel.text: card.giftData.starLevel }
    Heading {
        id: name
        objectName: "giftCardName"
        x: 82; y: 8
        width: card.width - 82 - 128
        height: 28
        size: 18
        caps: false
        align: Qt.AlignLeft
    }
    Row {
        x: 82; y: 36
        spacing: 5

        Body {
            id: description
            objectName: "giftCardDescription"
            // The coin's room is kept only while the coin shows.
            width: Math.min(implicitWidth, card.width - 82 - 128 - (descriptionCoin.visible ? 26 : 0))
            height: 34
            size: 12
            lineHeight: 0.9
            align: Qt.AlignLeft
            color: Theme.textSoft
        }
        Sprite { id: descriptionCoin; anchors.verticalCenter: parent.verticalCenter; width: 20; height: 20; fit: true; sprite: "Sprites/Icons/coin" }
    }
    Pressable {
        id: button
        objectName: "giftCardButton"
        x: card.width - 122
        y: 14
        width: 112
        height: 50

        Sprite {
            id: face
            anchors.fill: parent
            sprite: Theme.buttonSprite("green")
            slice: 12
            transform: Slant { height: button.height }
        }
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            spacing: 4

            Heading {
                id: buttonText
                width: Math.min(implicitWidth, button.width - 20 - (buttonCoin.visible ? 24 : 0))
                height: button.height - 12
                size: 17
                wrap: true
            }
            Sprite { id: buttonCoin; anchors.verticalCenter: parent.verticalCenter; width: 20; height: 20; fit: true; sprite: "Sprites/Icons/coin" }
        }
        Script { id: bloom; type: "BloomUI"; property int bloomState: 1; property real scale: 1.08; property real expandRate: 1.2 }
    }

    Script {
        type: "GiftCard"
        property var cardData: card.giftData
        property Item profileImage: avatar.picture
        property Item starLevelText: avatar.levelLabel
        property Item userNameText: name
        property Item descriptionText: description
        property Item descriptionCoin: descriptionCoin
        property Item giftButton: button
        property Item giftButtonText: buttonText
        property Item giftButtonImage: face
        property Item giftButtonCoin: buttonCoin
        property string sendSprite: "Sprites/NonRetina/Common/TiltedButton/green_tilted_button"
        property string acceptGiftSprite: "Sprites/NonRetina/Common/TiltedButton/purple_tilted_button"
        property QtObject buttonAnimation: bloom
    }
}
