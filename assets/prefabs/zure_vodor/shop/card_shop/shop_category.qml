import QtQuick
import Engine
import Kit

// One category of the card shop: its title line, an optional promoted card and a row of cards.
Column {
    width: parent ? parent.width : 358
    spacing: 10

    Item {
        id: titleLine
        width: parent.width
        height: desc.visible ? 58 : 32

        Rectangle { y: 5; width: 5; height: 22; radius: 2.5; color: Theme.lime }
        Heading { id: title; objectName: "categoryTitle"; x: 14; width: parent.width - 14; height: 32; size: 22; align: Qt.AlignLeft; italic: true }
        // A longer language's note takes two lines, where on one it shrank past reading on a small phone.
        Body { id: desc; objectName: "categoryDescription"; x: 14; y: 30; width: parent.width - 14; height: 28; align: Qt.AlignLeft; lineHeight: 0.95 }
        Script { id: titleSetter; type: "CategoryTitleSetter"; property Item titleText: title; property Item descText: desc }
    }
    Item { id: promoted; objectName: "promotedHolder"; width: parent.width; height: 150 }
    Flow {
        id: cards

        // Whole units, so that three always fit a row: a third of a width that the window scales can round over it.
        readonly property real cardWidth: Math.floor((width - 2 * spacing) / 3)

        width: parent.width
        spacing: 11
    }

    Script {
        type: "ShopCategory"
        property string cardTemplate: "Prefabs/ZureVodor/Shop/CardShop/UICards"
        property string promotedCardTemplate: "Prefabs/ZureVodor/Shop/CardShop/UIPromotedCard"
        property var titleSetter: titleSetter
        property Item promotedHolder: promoted
        property Item cardHolder: cards
    }
}
