import QtQuick
import Engine
import Kit

// The rules of the game modes, one page each.
PopupFrame {
    id: frame

    // A mode's picture over its three numbered rules, the texts Rules_<mode>_1 to 3.
    component Page: Column {
        id: page

        property int mode

        objectName: "rulesPage" + mode
        width: 300
        visible: false
        spacing: 8

        Showcase { height: 128; picture: "Sprites/NonRetina/ZureVodor/Tier/GameModeCardIcon/" + page.mode }
        Repeater {
            model: 3

            Well {
                width: page.width
                height: 68

                Sprite {
                    x: 10; y: 18
                    width: 32; height: 32
                    sprite: "Sprites/Effects/disc"
                    color: Theme.lime

                    Heading { anchors.fill: parent; text: index + 1; size: 20; color: Theme.ink; shadow: 0 }
                }
                Body {
                    anchors { fill: parent; margins: 5; leftMargin: 52; rightMargin: 10 }
                    key: ["Rules", page.mode, index + 1].join("_")
                    size: 14
                    color: Theme.text
                    align: Qt.AlignLeft
                }
            }
        }
    }

    objectName: "gameModeRules"
    content: [
        Page { id: classic; mode: 0 },
        Page { id: bullsEye; mode: 1 },
        Page { id: twoInARow; mode: 2 }
    ]

    Script {
        type: "TierGameModeInfoPanel"
        property Item heading: frame.titleLabel
        property Item closeButton: frame.closeButton
        property var pages: [classic, bullsEye, twoInARow]
    }
}
