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

    Panel {
        id: tray
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 224
        radius: 0
        tint: Qt.alpha(Theme.ink, 0.88)

        Flickable {
            id: itemRow
            objectName: "outfitRow"
            x: 0; y: 12
            width: parent.width
            height: 112
            contentWidth: items.width + 2 * Theme.margin
            flickableDirection: Flickable.HorizontalFlick
            clip: true

            Row { id: items; x: Theme.margin; y: 10; spacing: 10 }
        }
        Body { anchors.centerIn: itemRow; width: parent.width - 40; key: "Styles_Empty"; visible: items.children.length === 0 }
        Row {
            id: categories
            objectName: "categoryToggles"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            spacing: 4
        }
    }

    Script {
        type: "StylesManager"
        property Item categoryParent: categories
        property Item itemParent: items
        property Item itemScroll: itemRow
        property string togglePrefab: "Prefabs/ZureVodor/Customise/ClothingTypeToggle"
        property string tilePrefab: "Prefabs/ZureVodor/Customise/OutfitContent"
    }
}
