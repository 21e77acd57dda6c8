import QtQuick
import Engine
import Kit

// A card with its attributes; AttributeCardPopupBuilder fills it.
PopupFrame {
    id: popup

    readonly property Item subHeading: badge
    readonly property Item subHeadingText: badgeText
    readonly property Item card: slot
    readonly property Item powerPopupAttribute: power
    readonly property Item accuracyPopupAttribute: accuracy
    readonly property Item curvePopupAttribute: curve
    readonly property Item goalkeepingPopupAttribute: goalkeeping
    readonly property Item compareAttribute: compare
    readonly property Item leftButton: first
    readonly property Item rightButton: second

    // One attribute: its level, a bar, and what a change would do to it. `value` is the bar's lower layer;
    // `coloured` reaches further, in `tone`, when a change raises or lowers the level.
    component AttributeRow: Item {
        id: row

        property alias value: bar.value
        property alias caption: bar.caption
        property string attribute
        property real coloured
        property color tone: Theme.lime
        property alias count: countText.text
        property alias increment: incrementText.text
        property alias arrow: arrowGlyph.visible
        property bool falls

        width: parent.width
        height: 30
        visible: false

        Sprite { width: 30; height: 30; fit: true; sprite: "Sprites/NonRetina/Common/AttributeIcons/" + attribute }
        Heading { id: countText; x: 34; width: 22; height: 30; size: 18; shadow: 0 }
        ProgressBar {
            id: bar
            x: 60
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 56

            Rectangle {
                id: colouredBar
                readonly property real inner: bar.width - 6 - height
                x: 3 + height / 2 + inner * Math.min(1, bar.value)
                y: 3
                width: Math.max(0, inner * (Math.min(1, row.coloured) - Math.min(1, bar.value)))
                height: bar.height - 6
                visible: row.coloured > bar.value
                radius: 3
            }
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 2

            Glyph { id: arrowGlyph; name: "arrow"; size: 16; visible: false; color: row.tone; rotation: row.falls ? 180 : 0 }
            Heading { id: incrementText; width: 30; height: 24; size: 16; color: row.tone; shadow: 0; visible: text !== "" }
        }

        Script {
            type: "CustomisePopupAttribute"
            property Item count: countText
            property Item increment: incrementText
            property Item incrementArrow: arrowGlyph
            property Item baseSlider: bar.fill
            property Item colouredSlider: colouredBar
        }
    }

    objectName: "attributePopup"
    content: [
        Rectangle {
            id: badge
            anchors.horizontalCenter: parent.horizontalCenter
            width: badgeText.width + 28
            height: 26
            radius: 13
            visible: false

            Heading { id: badgeText; anchors.centerIn: parent; size: 15; shadow: 0 }
        },
        Item { id: slot; width: popup.contentWidth; height: 150; visible: false },
        AttributeRow { id: power; objectName: "powerRow"; attribute: "power" },
        AttributeRow { id: accuracy; attribute: "accuracy" },
        AttributeRow { id: curve; attribute: "curve" },
        AttributeRow { id: goalkeeping; attribute: "goalkeeping" },
        Tap {
            id: compare
            objectName: "compareButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 36
            visible: false

            Rectangle { id: compareFace; anchors.fill: parent; radius: 18; border { width: 2; color: Theme.edge } }
            Heading { id: compareText; anchors { fill: parent; margins: 8 } key: "HOLD_TO_COMPARE"; size: 15; shadow: 0 }
            Script {
                type: "HoldButton"
                property Item targetGraphic: compareFace
                property Item targetText: compareText
                property real transitionDuration: 0.2
                property color baseBackgroundColor: Theme.well
                property color baseTextColor: Theme.textSoft
                property color enabledBackgroundColor: Theme.lime
                property color enabledTextColor: Theme.ink
            }
        },
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            SlantButton { id: first; objectName: "leftButton"; width: 144; visible: false }
            SlantButton { id: second; objectName: "rightButton"; width: 144; visible: false }
        }
    ]
}
