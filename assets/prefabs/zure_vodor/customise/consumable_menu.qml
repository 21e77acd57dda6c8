import QtQuick
import Engine
import Kit
import Home

// The special shots, boosters and effects that the player owns, by category.
TabScreen {
    id: page

    objectName: "consumablesScreen"
    anchors.topMargin: Theme.topBarHeight
    entrances: [headerEntrance]

    Item {
        id: top
        width: parent.width
        height: 56

        ScreenHeader { id: header; key: "SPECIAL_SHOTS" }
        Entrance { id: headerEntrance; offset: Qt.point(0, -24) }
        Script { type: "CustomiseTopPanel"; property Item backButton: header.backButton; property Item page: page }
    }
    // Whatever the banner ad leaves of the screen.
    SafeArea { id: clear; Script { type: "SafeArea" } }

    Flickable {
        id: scroll
        objectName: "consumablesList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: clear.bottom; topMargin: 60; bottomMargin: 8 }
        contentHeight: blocks.height + 16
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column { id: blocks; width: scroll.width }
    }
    Spinner { id: loading; objectName: "consumablesLoading"; anchors.centerIn: scroll }

    Script {
        type: "ConsumableManager"
        property Item loading: loading
        property Item scrollView: scroll
        property Item categoryParent: blocks
        property string categoryPrefab: "Prefabs/ZureVodor/Customise/ConsumableCategory"
    }
}
