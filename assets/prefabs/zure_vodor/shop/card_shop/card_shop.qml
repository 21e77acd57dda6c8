import QtQuick
import Engine
import Kit

// The card shop: categories of cards laid out from a table, and a prompt for a closer look at one card.
Item {
    id: screen
    objectName: "cardShop"
    anchors.fill: parent
    // The top bar stays in sight, with the balances that the cards are paid from.
    anchors.topMargin: Theme.topBarHeight

    ScreenBackground {}
    MouseArea { anchors.fill: parent }
    ScreenHeader { id: header; y: 6; key: "Card_Shop_Title" }
    // Whatever the banner ad leaves of the screen.
    SafeArea { id: clear; Script { type: "SafeArea" } }
    Flickable {
        id: scroll
        objectName: "cardShopList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: clear.bottom; margins: Theme.margin }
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
        property Item backButton: header.backButton
    }
}
