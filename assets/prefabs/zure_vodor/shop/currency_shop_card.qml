import QtQuick
import Engine
import Kit

// A coin pack for sale: the coins it holds over its price in gems.
Pressable {
    id: card

    width: parent && parent.cardWidth ? parent.cardWidth : 112
    height: width + 66

    Card { objectName: "packFace"; anchors.fill: parent; tint: "#3B3FB8"; border.color: Qt.alpha(Theme.gold, 0.7) }
    Item {
        x: 6; y: 6
        width: parent.width - 12
        height: width

        Rays { anchors.centerIn: parent; width: parent.width * 1.3; color: Theme.gold; opacity: 0.45 }
        Sprite { id: picture; anchors.centerIn: parent; width: parent.width * 0.92; height: width; fit: true }
    }
    Heading {
        id: amount
        objectName: "amountText"
        x: 4
        y: card.width - 2
        width: parent.width - 8
        height: 30
        size: 48
        color: Theme.gold
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 7 }
        height: 32

        Sprite { anchors.fill: parent; sprite: Theme.buttonSprite("green"); slice: 12 }
        // Sized as the price is written, with its symbol a little smaller; the label shrinks both to its box.
        Heading { id: price; objectName: "priceText"; anchors { fill: parent; margins: 3 } size: 48 }
    }

    Script {
        type: "ShopCard"
        property Item purchaseButton: card
        property Item itemImage: picture
        property Item priceAmountText: price
        property Item itemDescText: amount
    }
}
