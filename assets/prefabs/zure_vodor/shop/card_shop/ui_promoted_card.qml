import QtQuick
import Engine
import Kit
import Shop

// The wide card at the head of a category: a bundle, or one item with its ball attributes.
Item {
    id: card

    width: parent ? parent.width : 358
    height: 150

    Rectangle { anchors { fill: parent; margins: -3; bottomMargin: -7 } radius: 21; color: Theme.ink }
    Sprite { id: background; anchors.fill: parent; radius: 18 }

    Item {
        id: single
        objectName: "singleSetter"
        anchors.fill: parent

        Heading { id: singleTitle; x: 16; y: 12; width: 190; height: 30; size: 24; align: Qt.AlignLeft; caps: false }
        Sprite { id: singlePicture; x: parent.width - 150; y: 10; width: 130; height: 130; fit: true }
        BallAttributes { id: ballRows; x: 16; y: 48 }
        // What a card other than a ball holds, in place of a ball's attributes.
        Heading { id: singleValue; objectName: "valueText"; x: 16; y: 46; width: 190; height: 44; size: 40; align: Qt.AlignLeft; color: Theme.gold }
        SlantButton { id: singleBuy; objectName: "buyButton"; x: 16; y: parent.height - 52; width: 150; height: 42; tone: "green" }

        Script {
            id: singleScript
            type: "PromotedSingleItemSetter"
            property Item titleText: singleTitle
            property Item picture: singlePicture
            property var ballAttributes: ballRows.setter
            property Item valueText: singleValue
            property Item buyButton: singleBuy
            property Item buyText: singleBuy.label
        }
    }

    Item {
        id: multi
        objectName: "multiSetter"
        anchors.fill: parent

        Sprite { id: multiPicture; x: parent.width - 150; y: 10; width: 130; height: 130; fit: true }
        Heading { id: multiTitle; x: 16; y: 12; width: 190; height: 30; size: 24; align: Qt.AlignLeft; caps: false }
        Body { id: multiDesc; x: 16; y: 44; width: 190; height: 44; align: Qt.AlignLeft; color: Theme.text }
        SlantButton { id: multiBuy; objectName: "buyButton"; x: 16; y: parent.height - 52; width: 150; height: 42; tone: "green" }

        Script {
            id: multiScript
            type: "PromotedMultiItemSetter"
            property Item picture: multiPicture
            property Item titleText: multiTitle
            property Item descriptionText: multiDesc
            property Item buyButton: multiBuy
            property Item buyText: multiBuy.label
        }
    }

    Script {
        type: "UIPromotedCard"
        property Item background: background
        property var singleSetter: singleScript
        property var multiSetter: multiScript
    }
}
