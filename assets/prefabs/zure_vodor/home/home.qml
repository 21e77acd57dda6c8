import QtQuick
import Engine
import Kit
import Home
import Practice

// The Home tab. The player's footballer stands behind it, between the logo and the buttons.
TabScreen {
    id: home
    objectName: "homeScreen"
    entrances: [logoEntrance, railEntrance, buttonsEntrance, bagsEntrance, freeCoinsEntrance]

    Sprite {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -2
        width: 180
        height: 120
        sprite: "Sprites/logo"

        Entrance { id: logoEntrance; offset: Qt.point(0, -30) }
    }

    // The two rails beside the footballer take the buttons of further features. The promotion keeps to the
    // left one: on a tall phone with a banner the right one, the wheel's room and the free coins in it, would
    // otherwise reach down behind the play button.
    Column {
        x: 12
        y: 16
        spacing: Theme.gap

        LivesCounter {}
        Item {
            id: challenges
            width: 98
            height: 84

            ChallengesButton {}
        }
        LeagueButton {}
        IconButton {
            objectName: "promotionButton"
            tone: "purple"
            picture: "Sprites/Adverts/music_player"

            Rectangle {
                // As wide as its word, which is longer in some languages than the button is wide, and centred
                // under the button as far as the rail's margin allows.
                anchors.verticalCenter: parent.bottom
                x: Math.max(-10, (parent.width - width) / 2)
                width: Math.min(84, Math.max(42, word.implicitWidth + 10))
                height: 16
                radius: 8
                color: Theme.lime
                border { width: 1.5; color: Theme.ink }

                Heading { id: word; anchors { fill: parent; margins: 2 } key: "Promotion_Button"; size: 10; color: Theme.ink; shadow: 0 }
            }
            Script {
                type: "PromotionButton"
                property string promotionPanel: "Prefabs/ZureVodor/Home/MusicPlayerPromotion"
                property real startX: -70
            }
        }
    }
    Column {
        anchors { right: parent.right; rightMargin: 12 }
        y: 4
        spacing: Theme.gap

        IconButton { objectName: "languageButton"; glyph: "globe"; Script { type: "HomeLanguageButton" } }
        Item {
            width: 44
            height: 92
            // Its note of the time left opens over the buttons below.
            z: 1

            SpinWheelButton { anchors { right: parent.right; top: parent.top; topMargin: 8 } }
        }
        IconButton { id: gifts; objectName: "giftsButton"; tone: "green"; picture: "Sprites/Icons/gift" }
        // The free coins, when they are due or the player has next to none.
        Item {
            id: freeCoinsPanel
            width: 44
            height: 104

            Pressable {
                id: freeCoins
                objectName: "freeCoins"
                anchors { right: parent.right; top: parent.top; topMargin: 6 }
                width: 84
                height: 98
                visible: false

                ButtonFace { anchors.fill: parent; button: freeCoins; tone: "orange" }
                Sprite {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    width: 50; height: 46
                    fit: true
                    sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_large"
                }
                Heading { objectName: "freeCoinsLabel"; x: 4; y: 48; width: parent.width - 8; height: 46; key: "Free_Coins_Button"; size: 15; wrap: true; lineHeight: 0.9 }
                Badge { x: parent.width - 16; y: -6; caption: "!"; visible: !gained.visible }
                Item {
                    id: gained
                    objectName: "freeCoinsGained"
                    anchors.fill: parent
                    visible: false

                    Sprite { anchors.fill: parent; sprite: Theme.buttonSprite("navy"); slice: 12 }
                    Heading { id: gainedText; anchors { fill: parent; margins: 6 } size: 18; color: Theme.lime; wrap: true; lineHeight: 0.9 }
                }
                Entrance { id: freeCoinsEntrance; offset: Qt.point(60, 0) }
            }
            Script {
                type: "FreeCoins"
                property Item panel: freeCoins
                property QtObject transitEffect: freeCoinsEntrance
                property Item freeButton: freeCoins
                property Item coinText: gainedText
                property Item coinLine: gained
            }
        }
        Entrance { id: railEntrance; offset: Qt.point(-40, 0) }
    }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        spacing: 12

        Item {
            // Left of the middle by as much as beside slots of their own size, however large the slots grow.
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -30 }
            width: 310
            height: 158

            SlantButton {
                id: play
                objectName: "playButton"
                x: 6
                width: parent.width
                height: 88
                key: "Play_Button"
                textSize: 48
                label.italic: true
                picture: "Sprites/Icons/ball"

                Sprite {
                    x: 222; y: 6; z: 0
                    width: 76; height: 72
                    sprite: "Sprites/Effects/stripes"
                    opacity: 0.3
                }
                Script { type: "PlayButton" }
            }
            SlantButton {
                objectName: "practiceButton"
                x: -7
                y: 98
                width: parent.width
                height: 60
                tone: "blue"

                Icon { x: 18; y: 7; name: "cone"; size: 42 }
                Heading { x: 68; y: 8; width: 132; height: 40; key: "Practice_Button"; align: Qt.AlignLeft }
                Well {
                    x: 204; y: 14
                    width: 88; height: 28

                    Heading { id: level; anchors { fill: parent; margins: 5 } size: 15; color: Theme.lime; shadow: 0 }
                }
                Script { type: "HomeCareerButton"; property Item levelText: level }
            }
            Entrance { id: buttonsEntrance }
        }
        // The bag slots. They push the buttons up when they come.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            objectName: "bagSlots"
            // Where the canvas is wider than four slots need, as on a short phone whose window scales it down,
            // the slots take that room. They push the buttons above up by half of what they grow and reach
            // down into the margin below them by the other half, so that the buttons stay clear of the rails.
            readonly property real zoom: Math.max(1, Math.min(1.2, (home.width - 20) / 370))
            height: 112 * (1 + zoom) / 2

            Script { id: bagsEntrance; type: "BagSlotsAnimation"; property real waitTime: 0.2 }
            Script { type: "HomeScreen::BagsManager"; property string bagCardPrefab: "Prefabs/ZureVodor/Home/SlotCard" }
        }
    }
    // The gifts panel opens over the whole screen.
    Item {
        anchors.fill: parent

        Script {
            type: "GiftsPanelOpener"
            property string giftsPanel: "Prefabs/ZureVodor/FriendsAndGift/GiftsPanel"
            property Item giftsButton: gifts
        }
    }
    Script { type: "HomeData"; property Item challengesButton: challenges }
    Script { type: "FreeRewardHomeTrigger" }
}
