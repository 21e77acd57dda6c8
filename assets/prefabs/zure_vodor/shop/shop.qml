import QtQuick
import Engine
import Kit
import Home

// The Shop tab: coin packs and consumables, all for gems, in the catalogue's sections, and the way into the
// card shop, which sells for coins.
TabScreen {
    objectName: "shopScreen"
    entrances: [headerEntrance, listEntrance]

    Item {
        width: parent.width
        height: 62

        ScreenHeader { y: 6; key: "SHOP"; canGoBack: false }
        Entrance { id: headerEntrance; offset: Qt.point(0, -24) }
    }
    // The way into the card shop, which sells for coins.
    SlantButton {
        id: cardShop
        objectName: "cardShopButton"
        x: Theme.margin
        y: 64
        width: parent.width - 2 * Theme.margin
        height: 42
        tone: "orange"
        picture: "Sprites/Icons/coin"
        key: "Card_Shop_Button"

        Script { type: "CardShopButton" }
    }
    ScrollList {
        id: list
        objectName: "shopList"
        anchors { fill: parent; topMargin: 114; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: 6 }
        spacing: 22
        loading: true
        emptyKey: "Shop_Empty"
        emptyIcon: "shop"

        Entrance { id: listEntrance; offset: Qt.point(0, -60); animDuration: 0.26 }
    }

    Script {
        type: "ShopManager"
        property Item scrollView: list
        property Item content: list.rows
    }
}
