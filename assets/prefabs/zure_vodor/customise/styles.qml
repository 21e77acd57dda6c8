import QtQuick
import Engine
import Kit
import Home

// The styles page: the footballer in the middle, a row of items of the chosen category, and the categories.
TabScreen {
    id: page

    objectName: "stylesScreen"
    entrances: [headerEntrance]

    Item {
        id: top
        width: parent.width
        height: 56
        y: 8

        ScreenHeader { id: header; key: "STYLES" }
        Entrance { id: headerEntrance; offset: Qt.point(0, -24) }
        Script { type: "CustomiseTopPanel"; property Item backButton: header.backButton; property Item page: page }
    }

    // Whatever the banner ad leaves of the screen.
    SafeArea { id: clear; Script { type: "SafeArea" } }

    Panel {
        id: tray
        anchors { left: parent.left; right: parent.right; bottom: clear.bottom }
        height: 244
        radius: 0
        tint: Qt.alpha(Theme.ink, 0.88)

        // Carries the tray on to the edge, behind a banner or a phone's gesture bar.
        Sprite { anchors.top: parent.bottom; width: parent.width; height: 120; color: tray.tint }

        SnapRow {
            id: itemRow
            objectName: "outfitRow"
            x: 0; y: 4
            width: parent.width
            height: 140
            tileWidth: 64
        }
        Script {
            id: rowScroll
            type: "ItemScrollHandler"
            property Item scroll: itemRow
            property real snapRate: 9
            property real magnification: 1.75
        }
        Script {
            id: rowContent
            type: "OutfitContentGenerator"
            property Item itemParent: itemRow.tiles
            property QtObject scrollHandler: rowScroll
            property string tilePrefab: "Prefabs/ZureVodor/Customise/OutfitContent"
        }
        // The middle of the row, where the tile in focus comes to rest.
        Rectangle {
            anchors { horizontalCenter: itemRow.horizontalCenter; top: itemRow.bottom; topMargin: -8 }
            width: 28; height: 4; radius: 2
            color: Theme.lime
            visible: itemRow.tiles.children.length > 0
        }
        Body { anchors.centerIn: itemRow; width: parent.width - 40; key: "Styles_Empty"; visible: itemRow.tiles.children.length === 0 }
        Row {
            id: categories
            objectName: "categoryToggles"

            // The part of the tabs' widths that the tray can give them.
            readonly property real share: {
                const gaps = spacing * Math.max(children.length - 1, 0)
                let wanted = 0
                for (let i = 0; i < children.length; ++i) wanted += children[i].wantedWidth || 0
                const room = parent.width - 2 * 6 - gaps
                return wanted > room ? room / wanted : 1
            }

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            spacing: 3
        }
        Script {
            id: toggles
            type: "CreateCosmeticCategories"
            property Item toggleParent: categories
            property string togglePrefab: "Prefabs/ZureVodor/Customise/ClothingTypeToggle"
            property QtObject contentGenerator: rowContent
        }
    }

    Script {
        type: "StylesManager"
        property QtObject clothingCategory: toggles
        property QtObject contentGenerator: rowContent
    }
}
