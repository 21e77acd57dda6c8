import QtQuick
import Engine
import Kit
import Shop

// A card of the card shop: the plain face, the face for attribute progress, or the large face of a prompt.
Pressable {
    id: card

    width: parent && parent.cardWidth ? parent.cardWidth : 112
    height: displayFace.visible ? 300 : width + 84

    Card { anchors.fill: parent; tint: Theme.raised }

    Item {
        id: single
        objectName: "singleFace"
        anchors.fill: parent

        Heading { id: title; x: 6; y: 6; width: parent.width - 12; height: 18; size: 14; caps: false; shadow: 1 }
        Item {
            x: 8; y: 26
            width: parent.width - 16
            height: width - 8

            Rays { anchors.centerIn: parent; width: parent.width * 1.2; color: Theme.blue; opacity: 0.35 }
            Sprite { id: picture; anchors.fill: parent; fit: true }
        }
        // What the card holds ("10" gems), in heavy gold like the coin packs' amounts: thin letters hardly read on the card.
        Heading { id: value; objectName: "valueText"; x: 4; y: card.width + 14; width: parent.width - 8; height: 26; size: 24; caps: false; color: Theme.gold }
        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 7 }
            height: 30

            Sprite { anchors.fill: parent; sprite: Theme.buttonSprite("green"); slice: 12 }
            Heading { id: price; objectName: "priceText"; anchors { fill: parent; margins: 3 } size: 17 }
        }
        Badge { id: badge; objectName: "newBadge"; x: parent.width - 18; y: -6 }

        Script {
            type: "SinglePurchaseSetter"
            property Item titleText: title
            property Item valueText: value
            property Item picture: picture
            property Item buttonText: price
            property Item newBadge: badge
        }
    }

    Item {
        id: attribute
        objectName: "attributeFace"
        anchors.fill: parent

        Sprite { id: attributePicture; x: 10; y: 10; width: parent.width - 20; height: width; fit: true }
        Heading { id: attributeTitle; x: 4; y: card.width - 6; width: parent.width - 8; height: 22; size: 15; caps: false }
        AttributeProgress { id: attributeProgress; x: 8; y: card.width + 20; width: parent.width - 16 }

        Script {
            type: "AttributePurchaseSetter"
            property Item picture: attributePicture
            property Item titleText: attributeTitle
            property var progress: attributeProgress.setter
        }
    }

    Item {
        id: displayFace
        objectName: "displayFace"
        anchors.fill: parent

        Item {
            x: 12; y: 12
            width: parent.width - 24
            height: 150

            Rays { anchors.centerIn: parent; width: 260; color: Theme.gold; opacity: 0.45 }
            Sprite { id: displayPicture; anchors.fill: parent; fit: true }
        }
        Heading { id: displayTitle; x: 8; y: 168; width: parent.width - 16; height: 30; size: 24; caps: false }
        Item {
            id: attributePanel
            x: 16; y: 206
            width: parent.width - 32
            height: 60

            Body { id: attributeName; width: parent.width; height: 22 }
            AttributeProgress { id: displayProgress; y: 28; width: parent.width }
        }
        BallAttributes { id: ballPanel; objectName: "ballPanel"; x: (parent.width - width) / 2; y: 206 }

        Script {
            type: "DisplayCardSetter"
            property Item titleText: displayTitle
            property Item picture: displayPicture
            property Item attributePanel: attributePanel
            property Item attributeTitle: attributeName
            property var progress: displayProgress.setter
            property Item ballPanel: ballPanel
            property var ballAttributes: ballPanel.setter
        }
    }

    Script {
        type: "UICards"
        property Item singleFace: single
        property Item attributeFace: attribute
        property Item displayFace: displayFace
        property Item button: card
    }
}
