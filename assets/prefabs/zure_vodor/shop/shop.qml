import QtQuick
import Engine
import Kit
import Home

// The Shop tab: coin packs and consumables, all for gems, in the catalogue's sections.
TabScreen {
    objectName: "shopScreen"
    entrances: [headerEntrance, listEntrance]

    Item {
        width: parent.width
        height: 62

        ScreenHeader { y: 6; key: "SHOP"; canGoBack: false }
        Entrance { id: headerEntrance; offset: Qt.point(0, -24) }
    }
    ScrollList {
        id: list
        objectName: "shopList"
        anchors { fill: parent; topMargin: 66; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: 6 }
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
