import QtQuick
import Engine
import Kit
import Home

// The Customise tab: the player's footballer between the arrows that change his body, the ways into the ball,
// style and special-shot pages, and the four skill cards.
TabScreen {
    objectName: "customiseScreen"
    entrances: [headerEntrance, sideEntrance, skillsEntrance]

    component HubButton: Pressable {
        id: hub

        property alias key: caption.key
        property alias badge: count
        default property alias picture: holder.data

        width: 104
        height: 100

        Card { anchors.fill: parent }
        Item { id: holder; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 } width: 64; height: 60 }
        Heading { id: caption; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 } height: 22; size: 15 }
        Badge { id: count; anchors { right: parent.right; top: parent.top; margins: -6 } visible: false }
    }

    Item {
        width: parent.width
        height: 56

        ScreenHeader { key: "Customise_Title"; canGoBack: false }
        Entrance { id: headerEntrance; offset: Qt.point(0, -24) }
    }

    // Across the whole width under the side column, where they flank the footballer's legs: beside his hips
    // on a narrow screen the right arrow lay over his arm.
    Item {
        id: carousel
        anchors { left: parent.left; right: parent.right; top: side.bottom; topMargin: 12 }
        height: 56

        IconButton { id: left; objectName: "modelLeft"; x: Theme.margin; glyph: "back" }
        IconButton { id: right; objectName: "modelRight"; anchors { right: parent.right; rightMargin: Theme.margin } glyph: "next" }
        Script { type: "ModelSelector"; property Item leftArrowButton: left; property Item rightArrowButton: right }
    }

    Column {
        id: side
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 60 }
        spacing: 8

        Item {
            width: 104
            height: 148

            Item { id: ballSlot; objectName: "ballCardSlot"; anchors.fill: parent }
            Badge { id: ballBadge; objectName: "ballsBadge"; anchors { right: parent.right; top: parent.top; margins: -6 } visible: false }
        }
        HubButton {
            id: styles
            objectName: "stylesButton"
            key: "STYLES"

            Sprite { id: shirt; anchors.fill: parent; fit: true }
        }
        HubButton {
            id: consumables
            objectName: "consumablesButton"
            key: "SPECIAL_SHOTS"

            Icon { anchors.centerIn: parent; name: "star"; size: 54 }
        }
        Entrance { id: sideEntrance; offset: Qt.point(40, 0) }
    }

    Row {
        id: skills
        objectName: "skillCards"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        spacing: 8

        Script { id: skillCards; type: "MySkillsManager"; property string myAttributeCardPrefab: "Prefabs/ZureVodor/Customise/MyAttributeCard" }
        Entrance { id: skillsEntrance; offset: Qt.point(0, 30) }
    }

    Script {
        type: "CustomisationManager"
        property Item ballCardSlot: ballSlot
        property Item ballsNotifyButton: ballBadge
        property Item myStylesButton: styles
        property Item myStylesImage: shirt
        property Item stylesNotifyButton: styles.badge
        property Item consumablesButton: consumables
        property QtObject skillsManager: skillCards
    }
}
