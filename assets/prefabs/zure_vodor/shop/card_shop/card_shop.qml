import QtQuick
import Engine
import Kit

// The card shop: categories of cards laid out from a table, and a prompt for a closer look at one card.
Item {
    id: screen
    objectName: "cardShop"
    anchors.fill: parent

    ScreenBackground {}
    MouseArea { anchors.fill: parent }
    Flickable {
        id: scroll
        anchors { fill: parent; margins: Theme.margin }
        contentHeight: categories.height
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column { id: categories; width: scroll.width; spacing: 22 }
    }
    Item {
        id: prompt
        objectName: "promptPanel"
        anchors.fill: parent
        visible: false

        MouseArea { anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.ink, 0.7) }
    }

    Script {
        type: "Shop"
        property string shopCategory: "Prefabs/ZureVodor/Shop/CardShop/ShopCategory"
        property string uiPrompt: "Prefabs/ZureVodor/Shop/CardShop/UIPrompt"
        property Item promptPanel: prompt
        property Item categorySpawnTransform: categories
    }
}
