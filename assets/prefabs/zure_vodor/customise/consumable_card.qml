import QtQuick
import Engine
import Kit

// One consumable and how many the player owns. A tap tells what it does.
Pressable {
    id: card

    // The grid grows the cards where the canvas has room to spare at its sides, as on a short phone whose
    // window scales it down, and sets their height. There the name may also take two lines.
    readonly property real zoom: parent && parent.zoom ? parent.zoom : 1
    readonly property bool roomy: zoom > 1
    width: 108 * zoom
    height: parent && parent.cardHeight ? parent.cardHeight : 136

    Item {
        width: 108
        height: card.height / card.zoom
        scale: card.zoom
        transformOrigin: Item.TopLeft

        Card { anchors.fill: parent }
        Heading {
            id: name
            x: card.roomy ? 4 : 6
            y: card.roomy ? 5 : 6
            width: parent.width - 2 * x
            height: card.roomy ? 28 : 20
            size: 13
            shadow: 0
            wrap: card.roomy
            lineHeight: card.roomy ? 0.9 : 1.2
        }
        Sprite { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: card.roomy ? 38 : 28; width: 66; height: 66; fit: true }
        Well {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            width: 64
            height: 26

            Heading { id: amount; objectName: "count"; anchors.fill: parent; size: 17; shadow: 0 }
        }
    }

    Script {
        type: "ConsumableCard"
        property Item titleText: name
        property Item itemImage: icon
        property Item countText: amount
        property string popupPrefab: "Prefabs/ZureVodor/Customise/ConsumablePopup"
    }
}
