import QtQuick
import QtQuick3D
import Engine
import Kit
import World
import MatchMaking

// The search for an opponent, in front of the stadium in which the match will be played.
Scene {
    id: scene

    // From 0 to 1 as the two stakes fly into the prize.
    property real payIn: 0

    component Stake: Well {
        readonly property alias label: label

        y: 452
        width: 110
        height: 32
        radius: 16

        Heading { id: label; anchors { fill: parent; margins: 4 } size: 21; shadow: 0 }
    }

    objectName: "matchMaking"

    WorldCamera {
        priority: 5
        fieldOfView: 50
        position: Qt.vector3d(0, 2.6, -18)
        eulerRotation.x: -7

        NumberAnimation on z { to: -32; duration: 26000; easing.type: Easing.OutQuad }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0.85) }
            GradientStop { position: 0.3; color: Qt.alpha(Theme.navy, 0.3) }
            GradientStop { position: 0.5; color: Qt.alpha(Theme.navy, 0.45) }
            GradientStop { position: 0.72; color: Qt.alpha(Theme.ink, 0.82) }
            GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.95) }
        }
    }

    Item {
        anchors.centerIn: parent
        width: 390
        height: 844

        Heading { id: title; y: 30; width: parent.width; height: 40; size: Theme.titleSize; italic: true; shadow: 3 }
        Item {
            id: pot
            x: 95; y: 76
            width: 200; height: 150

            Rays { anchors.centerIn: pile; width: 250; opacity: 0.6 }
            Sprite { id: pile; x: 48; width: 104; height: 104; sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_large" }
            Well {
                x: 25; y: 96
                width: 150; height: 56
                border { width: 2; color: Theme.gold }

                Heading { y: 5; width: parent.width; height: 16; key: "Match_Prize"; size: 13; spacing: 2; color: Theme.textSoft; shadow: 0 }
                Heading { id: prize; objectName: "prize"; y: 19; width: parent.width; height: 34; size: 34; color: Theme.gold }
            }
        }

        Sprite { id: burst; anchors.centerIn: opponent; width: 380; height: 380; sprite: "Sprites/Effects/rays"; color: Theme.orange; opacity: 0 }
        PlayerCard { id: player; objectName: "ownCard"; x: 16; y: 250 }
        PlayerCard {
            id: opponent
            objectName: "opponentCard"
            x: 224; y: 250
            tint: Theme.orange
            reel: portraits
            overlay: [
                PortraitReel { id: portraits },
                Rectangle { id: flash; anchors.fill: parent; opacity: 0 }
            ]
        }
        Item {
            id: versus
            x: 150; y: 286
            width: 90; height: 110

            Sprite { anchors.fill: parent; fit: true; sprite: "Sprites/NonRetina/MatchMaking/bolt" }
            Heading { anchors.fill: parent; text: "VS"; size: 42; italic: true; outline: 3; outlineColor: Theme.ink; shadow: 3 }
        }
        Stake { id: ownStake; objectName: "ownStake"; x: 40 }
        Stake { id: opponentStake; x: 240 }

        // Each coin leaves its stake a little after the one before, and swings out on its way up.
        Repeater {
            model: 14

            Icon {
                readonly property int side: index % 2 ? 1 : -1
                readonly property real way: Math.max(0, Math.min(1, scene.payIn * 2 - index / 14))

                x: 180 + side * (100 * (1 - way) + (20 + 4 * index) * Math.sin(way * Math.PI))
                y: 452 - 340 * way * way
                visible: way > 0 && way < 1
                name: "coin"
                size: 30
            }
        }

        SearchClock { id: clock; x: 16; y: 520 }
        Column {
            id: attributes
            x: 16; y: 502
            spacing: 6

            Script { type: "AttributeManagerMatchMaking"; property string statsPrefab: "Prefabs/MatchMaking/AttributeRow" }
        }
        ModeAnnouncement { id: announcement; x: 16; y: 712 }
        Item {
            id: kickOff
            objectName: "startCountdown"
            y: 716
            width: parent.width
            height: 100
            visible: false

            Sprite { anchors.fill: ring; sprite: ring.sprite; color: Theme.raised }
            Sprite {
                id: ring
                anchors.horizontalCenter: parent.horizontalCenter
                width: 62; height: 62
                sprite: "Sprites/Effects/ring"
                color: Theme.lime
                fill: Sprite.Radial
                fillAmount: 1
            }
            Icon { anchors.centerIn: ring; name: "ball"; size: 40; rotation: -180 * ring.fillAmount }
            Heading { id: startsIn; y: 68; width: parent.width; height: 30; italic: true }
        }
    }

    Animator {
        id: timeline
        autoplay: "Enter"

        Clip {
            name: "Enter"
            Track { target: player; property: "offsetX"; keys: [[0, -240], [0.45, 0, "OutBack"]] }
            Track { target: opponent; property: "offsetX"; keys: [[0, 240], [0.45, 0, "OutBack"]] }
            Track { target: versus; property: "scale"; keys: [[0.2, 0], [0.45, 1, "OutBack"]] }
        }
        Clip {
            name: "OpponentFound"
            Track { target: flash; property: "opacity"; keys: [[0, 0.9], [0.35, 0]] }
            Track { target: burst; property: "opacity"; keys: [[0, 1], [1.2, 0.35]] }
            Track { target: burst; property: "rotation"; keys: [[0, 0], [6, 120]] }
            Track { target: opponent; property: "scale"; keys: [[0, 1], [0.1, 1.16, "OutQuad"], [0.45, 1, "OutBack"]] }
            Track { target: player; property: "offsetX"; keys: [[0.3, 0], [0.45, -14, "OutQuad"], [0.55, 14, "InQuad"], [0.9, 0, "OutBack"]] }
            Track { target: opponent; property: "offsetX"; keys: [[0.3, 0], [0.45, 14, "OutQuad"], [0.55, -14, "InQuad"], [0.9, 0, "OutBack"]] }
            Track { target: versus; property: "scale"; keys: [[0.5, 1], [0.6, 1.7, "OutQuad"], [1.1, 1.1, "OutElastic"]] }
            Track { target: scene; property: "payIn"; keys: [[0.7, 0], [1.8, 1]] }
            Track { target: pot; property: "scale"; keys: [[1.2, 1], [1.75, 1.16], [2.1, 1, "OutBack"]] }
            Track { target: kickOff; property: "visible"; keys: [[0, false], [1.9, true]] }
            Track { target: kickOff; property: "scale"; keys: [[1.9, 0.4], [2.1, 1, "OutBack"]] }
            Cue { time: 0.05; event: "PlayAttributeDisplayAudio" }
            Cue { time: 1.9; event: "StartTimer" }
        }
    }
    Script {
        id: strip
        type: "Coins"
        property Item rewardsCoinText: prize
        property Item playerCoinText: ownStake.label
        property Item opponentCoinText: opponentStake.label
    }
    Script {
        id: reveal
        type: "SequenceAnimation"
        property QtObject playableDirector: timeline
        property Item timerText: startsIn
        property Item timerRing: ring
    }
    Script {
        type: "MatchMaking::CanvasManager"
        property Item title: title
        property QtObject coins: strip
        property Item player: player
        property Item opponent: opponent
        property QtObject sequence: reveal
        property Item attributeManager: attributes
        property Item queueTimer: clock
        property Item gameModeMatchmakingPanel: announcement
    }

    PopupLayer {}
}
