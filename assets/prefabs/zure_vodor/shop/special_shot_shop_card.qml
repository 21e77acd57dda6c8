import QtQuick
import Engine
import Kit

// A consumable, an outfit item or a ball for sale: its picture and name over its price in gems. An item that
// the player owns shows so in place of its price.
Pressable {
    id: card

    width: parent && parent.cardWidth ? parent.cardWidth : 112
    height: width + 66

    property bool owned: false

    Card { objectName: "shotFace"; anchors.fill: parent; tint: Theme.raised }
    Rectangle {
        x: 8; y: 8
        width: parent.width - 16
        height: width
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.blue, 0.55) }
            GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.35) }
        }

        Rays { anchors.centerIn: parent; width: parent.width * 1.2; color: Theme.blue; opacity: 0.35 }
        Sprite { id: picture; anchors.centerIn: parent; width: parent.width * 0.78; height: width; fit: true }
    }
    // A name too long for one line ("Багровые перчатки") takes two rather than shrinking on one, down to the
    // top of the price.
    Heading {
        id: name
        objectName: "itemName"
        x: 6
        y: card.width - 1
        width: parent.width - 12
        height: 28
        size: 15
        caps: false
        wrap: true
        lineHeight: 0.9
        shadow: 1
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 7 }
        height: 32

        Sprite { anchors.fill: parent; sprite: Theme.buttonSprite(card.owned ? "blue" : "green"); slice: 12 }
        // Sized as the price is written, with its symbol a little smaller; the label shrinks both to its box.
        // The word of an owned item ("Уже твоё") is smaller and keeps clear of the rounded ends, which a price
        // leaves free by its height.
        Heading {
            id: price
            objectName: "priceText"
            anchors {
                fill: parent
                topMargin: 3; bottomMargin: 3
                leftMargin: card.owned ? 9 : 3; rightMargin: card.owned ? 9 : 3
            }
            size: card.owned ? 20 : 48
        }
    }

    Script {
        type: "ShopCard"
        property Item purchaseButton: card
        property Item itemImage: picture
        property Item priceAmountText: price
        property Item itemDescText: name
    }
}
