import QtQuick
import Engine
import Kit
import Home

// The Tier tab: a carousel of stakes, over the button for the game modes.
TabScreen {
    objectName: "tierScreen"
    entrances: [headerEntrance, listEntrance]

    Item {
        width: parent.width
        height: 56

        ScreenHeader { id: header; key: "Tier_Title" }
        IconButton {
            id: practice
            objectName: "tierPracticeButton"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            picture: "Sprites/Icons/cone"
        }
        Entrance { id: headerEntrance; offset: Qt.point(0, -24) }
    }

    Item {
        id: list

        // Without the modes' button.
        property bool fillsScreen
        readonly property real pitch: 264
        readonly property int page: Math.round(carousel.contentX / pitch)

        anchors { fill: parent; topMargin: 52; bottomMargin: fillsScreen ? 24 : 104 }

        Rays { anchors.centerIn: parent; width: 680; color: Theme.blue; opacity: 0.4 }
        Flickable {
            id: carousel
            objectName: "tierCarousel"
            anchors { fill: parent; bottomMargin: 22 }
            contentWidth: cards.width + width - list.pitch
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.DragOverBounds

            // It pages: a fling goes on to the next card, a slow drag settles on the nearest.
            onDragStarted: settle.stop()
            onDragEnded: {
                const fling = Math.max(-0.45, Math.min(0.45, horizontalVelocity / 900))
                const last = cards.width / list.pitch - 1
                settle.to = list.pitch * Math.max(0, Math.min(last, Math.round(contentX / list.pitch + fling)))
                settle.restart()
            }

            NumberAnimation { id: settle; target: carousel; property: "contentX"; duration: 260; easing.type: Easing.OutCubic }
            Row { id: cards; x: (carousel.width - list.pitch) / 2; height: carousel.height }
            Script { type: "TierScrollHandler" }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            spacing: 7

            Repeater {
                // One dot a card; the cards are laid out a pitch apart.
                model: Math.round(cards.width / list.pitch)

                Rectangle {
                    width: index === list.page ? 26 : 9
                    height: 9
                    radius: 4.5
                    color: index === list.page ? Theme.lime : Theme.edge

                    Behavior on width { NumberAnimation { duration: 150 } }
                }
            }
        }
        Entrance { id: listEntrance; offset: Qt.point(-90, 0); animDuration: 0.28 }
    }

    Pressable {
        objectName: "gameModeButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: 358
        height: 74

        Panel { anchors.fill: parent; tint: Qt.darker(Theme.purple, 1.35) }
        Item {
            x: 8
            width: 100
            height: parent.height

            Row { id: icons; anchors.centerIn: parent; spacing: -11 }
        }
        Body { id: status; objectName: "modeStatus"; x: 114; y: 6; width: 210; height: 62; align: Qt.AlignLeft; color: Theme.text }
        Glyph { x: 328; anchors.verticalCenter: parent.verticalCenter; name: "next"; size: 18; color: Theme.lime }
        Script {
            type: "TierGameMode"
            property string gameModePanel: "Prefabs/ZureVodor/Tier/GameModePanel"
            property Item selectedModesHolder: icons
            property Item status: status
        }
    }

    Script {
        type: "TierData"
        property Item spawnTransform: cards
        property Item tierList: list
        property Item backButton: header.backButton
        property Item practiceButton: practice
    }
}
