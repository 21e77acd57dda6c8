import QtQuick
import Engine
import Kit

// One consumable and how many the player owns. A tap tells what it does.
Pressable {
    id: card

    width: 108
    height: 136

    Card { anchors.fill: parent }
    Heading { id: name; x: 6; y: 6; width: parent.width - 12; height: 20; size: 13; shadow: 0 }
    Sprite { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 28; width: 66; height: 66; fit: true }
    Well {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 64
        height: 26

        Heading { id: amount; objectName: "count"; anchors.fill: parent; size: 17; shadow: 0 }
    }

    Script {
        type: "ConsumableCard"
        property Item titleText: name
        property Item itemImage: icon
        property Item countText: amount
        property string popupPrefab: "Prefabs/ZureVodor/Customise/ConsumablePopup"
    }
}
