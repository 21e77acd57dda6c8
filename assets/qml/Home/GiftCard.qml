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

    Avatar { id: avatar; x: 8; y: 10; width: 58; levelLabel.text: card.giftData.starLevel }
    Heading {
        id: name
        objectName: "giftCardName"
        x: 76; y: 8
        width: card.width - 76 - 124
        height: 28
        size: 18
        caps: false
        align: Qt.AlignLeft
    }
    // The card's script writes what the gift is into this hidden line and shows or hides the coin; the line
    // below shows both, the coin inside the text, so that it follows the number onto a second line.
    Body { id: descriptionSource; visible: false; size: 12 }
    Item { id: descriptionCoin; visible: false }
    Body {
        id: description
        objectName: "giftCardDescription"
        x: 76; y: 36
        width: Math.min(implicitWidth, card.width - 76 - 124)
        height: 34
        size: 12
        lineHeight: 0.9
        align: Qt.AlignLeft
        color: descriptionSource.color
        text: descriptionSource.text + (descriptionCoin.visible ? "\u00a0<size=130%><sprite=0></size>" : "")
    }
    Pressable {
        id: button
        objectName: "giftCardButton"
        x: card.width - 118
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
        property Item descriptionText: descriptionSource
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
