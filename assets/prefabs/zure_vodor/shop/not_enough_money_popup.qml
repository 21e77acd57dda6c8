import QtQuick
import Engine
import Kit

// Tells the player what he is short of, with the deals that would make it up.
PopupFrame {
    id: frame
    objectName: "notEnoughMoneyPopUp"
    key: "Shop_Short_Title"
    width: 360
    content: [
        Item {
            width: frame.contentWidth
            height: 140

            Sprite { id: glow; anchors.centerIn: parent; width: 300; height: 300; sprite: "Sprites/Effects/glow"; color: Theme.gold; opacity: 0.5 }
            Sprite { id: picture; anchors.fill: parent; fit: true }
            Spinner { id: waiting; objectName: "dealsSpinner"; anchors.centerIn: parent; width: 56 }
        },
        Heading { id: info; objectName: "shortageText"; width: frame.contentWidth; height: 32; size: 24; color: Theme.lime },
        Body { id: hint; objectName: "shortageHint"; width: frame.contentWidth; height: 60 },
        // Gems by a rewarded ad, when the server would pay a free reward now.
        SlantButton {
            id: freeGems
            objectName: "freeGemsButton"
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            width: 220; height: 48
            glyph: "video"
            visible: false
        },
        Flow {
            id: deals
            objectName: "deals"

            // Whole units, so that three always fit a row: a third of a width that the window scales can round over it.
            readonly property real cardWidth: Math.floor((width - 2 * spacing) / 3)

            width: frame.contentWidth
            spacing: 10
        }
    ]

    Script {
        type: "NotEnoughMoneyPopUp"
        property Item closeButton: frame.closeButton
        property Item glowImage: glow
        property Item bgImage: picture
        property Item infoText: info
        property Item hintText: hint
        property Item shopCards: deals
        property Item loading: waiting
        property Item freeGemsButton: freeGems
        property Item freeGemsText: freeGems.label
    }
}
