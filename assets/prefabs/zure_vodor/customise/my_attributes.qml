import QtQuick
import Engine
import Kit
import Home

// The attributes page: every ball of the catalogue, the owned ones to equip and upgrade, and the player's
// total skill.
TabScreen {
    id: page

    objectName: "myAttributesScreen"
    anchors.topMargin: Theme.topBarHeight
    entrances: [headerEntrance]

    Item {
        id: top
        width: parent.width
        height: 56

        ScreenHeader { id: header; key: "BALLS" }
        Entrance { id: headerEntrance; offset: Qt.point(0, -24) }
        Script { type: "CustomiseTopPanel"; property Item backButton: header.backButton; property Item page: page }
    }
    Well {
        id: total
        objectName: "totalSkill"
        anchors { horizontalCenter: parent.horizontalCenter; top: top.bottom }
        width: 200
        height: 40

        Heading { x: 12; width: 110; height: parent.height; key: "TOTAL_SKILL"; size: 15; align: Qt.AlignLeft; shadow: 0 }
        Heading { id: score; objectName: "totalSkillScore"; x: 122; width: 40; height: parent.height; size: 22; shadow: 0 }
        Glyph { id: arrow; x: 164; anchors.verticalCenter: parent.verticalCenter; name: "arrow"; size: 20; visible: false }

        Script {
            id: totalScript
            type: "CustomiseTotalSkill"
            property Item score: score
            property Item arrow: arrow
            // The glyph points up.
            property real upgradeRotation: 0
            property real downgradeRotation: 180
        }
    }
    // Whatever the banner ad leaves of the screen.
    SafeArea { id: clear; Script { type: "SafeArea" } }

    Flickable {
        id: scroll
        objectName: "ballGridScroll"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: clear.bottom; topMargin: 112; bottomMargin: 8 }
        contentHeight: grid.height + 20
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Grid {
            id: grid
            objectName: "ballGrid"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            columns: 3
            spacing: 12
        }
    }
    Column {
        anchors.centerIn: scroll
        visible: grid.children.length === 0
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "ball"; size: 56; opacity: 0.6 }
        Body { width: 300; height: 44; key: "Balls_Empty" }
    }

    Script {
        id: ballManager
        type: "BallManager"
        property Item ballGrid: grid
        property string ballCardPrefab: "Prefabs/ZureVodor/Customise/MyBallCard"
    }
    Script {
        type: "MyAttributesManager"
        property QtObject ballCardsContent: ballManager
        property QtObject totalSkill: totalScript
    }
}
