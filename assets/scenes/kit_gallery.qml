import QtQuick
import Engine
import Kit

// For developers: every component of the kit on one page.
Scene {
    ScreenBackground {}
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 358
        spacing: Theme.gap

        ScreenHeader { title: "Component kit" }
        Grid {
            columns: 3
            spacing: 5

            Repeater {
                model: ["lime", "orange", "green", "blue", "purple"]
                SlantButton { width: 116; height: 46; tone: modelData; caption: modelData }
            }
            SlantButton { width: 116; height: 46; caption: "Switched off"; interactable: false }
        }
        Row {
            spacing: 8

            SlantButton { width: 150; tone: "orange"; caption: "2,500"; picture: "Sprites/Icons/coin" }
            SlantButton { width: 148; tone: "purple"; caption: "Watch"; glyph: "video" }
            IconButton { y: 5; glyph: "gear"; Badge { x: 28; y: -6; caption: "3" } }
        }
        Row {
            spacing: 5

            Tab { caption: "Daily"; checked: true }
            Tab { caption: "Weekly" }
            Tab { caption: "每日排行" }
        }
        Row {
            spacing: 14

            Avatar { ring.fillAmount: 0.7; levelLabel.text: "12" }
            Column {
                spacing: 12

                Row {
                    spacing: 10

                    Chip { caption: "12,345" }
                    Chip { width: 90; picture: "Sprites/Icons/gem"; caption: "80" }
                    ToggleSwitch { y: -2; checked: true }
                }
                ProgressBar { width: 276; value: 0.6; caption: "60 / 100" }
            }
        }
        Row {
            spacing: 8

            Card { height: 130; selected: true; Showcase { y: 20; height: 90; picture: "Sprites/Icons/trophy" } }
            Card { height: 130; tint: Theme.purple; Icon { anchors.centerIn: parent; name: "gift"; size: 72 } }
            Panel { width: 122; height: 130; ScrollList { anchors.fill: parent; loading: true } }
        }
        TextField { width: parent.width; text: "Striker99" }
        Item {
            width: parent.width
            height: 250

            PopupFrame {
                id: popup
                title: "Popup frame"
                content: [
                    Body {
                        width: popup.contentWidth
                        text: "Body text wraps inside its box, and shrinks when the box is too small for it."
                    },
                    SlantButton { anchors.horizontalCenter: parent.horizontalCenter; caption: "Got it"; glyph: "check" }
                ]
            }
        }
    }
}
