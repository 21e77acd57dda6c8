import QtQuick
import Engine
import Kit
import Customise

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
