import QtQuick
import Engine
import Kit

// One category of consumables: a title over a grid of cards. Its behaviour makes it as high as its rows.
Item {
    id: block

    width: parent ? parent.width : 390
    height: 150
    // Where the canvas is wider than three cards need, the cards grow into that room, by up to a fifth.
    readonly property real zoom: Math.max(1, Math.min(1.2, (width - 46) / 344))

    Heading { id: heading; x: Theme.margin; width: parent.width - 2 * Theme.margin; height: 34; size: 22; align: Qt.AlignLeft }
    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        columns: 3
        spacing: 10 * block.zoom
        readonly property real zoom: block.zoom
        // A card's height, which the cards take from here: the block's height is worked out before any exists.
        // Where the cards grow, a name may take two lines, over a card higher by as much.
        readonly property real cardHeight: (zoom > 1 ? 148 : 136) * zoom
    }
    Body { anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom } width: parent.width - 40; height: 22; key: "Consumables_Empty"; visible: grid.children.length === 0 }

    Script {
        type: "ConsumableCategorySetter"
        property real headerSize: 44
        property real bottomSize: 12
        property Item categoryTitle: heading
        property Item cardHolder: grid
        property int gridColumns: grid.columns
        property real gridCellHeight: grid.cardHeight + grid.spacing
        property string cardPrefab: "Prefabs/ZureVodor/Customise/ConsumableCard"
    }
}
