import QtQuick
import QtQuick3D
import Engine
import Kit
import World
import Chat
import Home
import MatchMaking
import Result

// The result of an online match, in front of the stadium in which it was played. The bottom 60 units are the
// banner's.
Scene {
    id: scene

    property bool won: true
    // Whether the way home leads on to the tiers, as it does for a player of five matches or more.
    property bool toTiers: false
    // From 0 to 1 as the pot flies to the winner.
    property real payOut: 0

    component Crown: Sprite {
        y: -34
        width: 66; height: 52
        visible: false
        fit: true
        sprite: "Sprites/Result/crown"
    }
    component Winnings: Well {
        property bool winner
        readonly property alias label: label

        y: 386
        width: 104; height: 54
        border { width: 2; color: winner ? Theme.gold : Theme.raised }

        Heading { id: label; anchors { fill: parent; margins: 3 } size: 23; shadow: 0; color: parent.winner ? Theme.gold : Theme.text }
    }

    objectName: "resultScreen"

    WorldCamera {
        priority: 50
        fieldOfView: 50
        position: Qt.vector3d(0, 2.6, -32)
        eulerRotation.x: -7

        NumberAnimation on z { to: -22; duration: 30000; easing.type: Easing.OutQuad }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.05; color: Qt.alpha(Theme.ink, 0.85) }
            GradientStop { position: 0.3; color: Qt.alpha(Theme.navy, scene.won ? 0.4 : 0.7) }
            GradientStop { position: 0.55; color: Qt.alpha(Theme.navy, 0.78) }
            GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.95) }
        }
    }

    Item {
        anchors.centerIn: parent
        width: 390
        height: 844

        Rays { id: glory; anchors.centerIn: scene.won ? player : opponent; width: 400 }
        Heading {
            id: title
            objectName: "verdict"
            x: 60; y: 74
            width: 270; height: 58
            key: scene.won ? "WIN" : "LOSE"
            size: 48
            italic: true
            color: scene.won ? Theme.gold : Theme.text
            outline: 3; outlineColor: Theme.ink; shadow: 4
        }

        PlayerCard {
            id: player
            objectName: "ownCard"
            x: 10; y: 152

            Crown { id: ownCrown; objectName: "winnerBadge"; x: -6; rotation: -16 }
            ProgressBar { id: xpBar; fill.objectName: "xpFill"; x: 24; y: 202; width: 126; tint: Theme.purple }
            LevelShield {
                id: shield
                objectName: "levelShield"
                x: -4; y: 190
                width: 42

                Animator {
                    id: shieldPop
                    Clip { name: "NewLevel"; Track { target: shield; property: "scale"; keys: [[0, 1], [0.12, 1.7, "OutQuad"], [0.5, 1, "OutBack"]] } }
                }
            }
        }
        PlayerCard {
            id: opponent
            objectName: "opponentCard"
            x: 230; y: 152
            tint: Theme.orange

            Crown { id: opponentCrown; objectName: "winnerBadge"; x: 90; rotation: 16 }
            SlantButton { id: addFriend; objectName: "addFriendButton"; y: 196; width: 150; height: 34; tone: "green"; glyph: "person"; key: "Add_Friend"; textSize: 16 }
            SlantButton {
                id: rematch
                objectName: "rematchButton"
                y: 196
                width: 150; height: 34
                visible: false
                tone: "green"
                textSize: 17
                label.caps: false

                Script { type: "RematchLogic"; property Item rematchButton: rematch; property Item label: rematch.label; property Item chatSelectionManager: chat }
            }
        }
        Heading { id: score; objectName: "finalScore"; x: 165; y: 206; width: 60; height: 56; size: 40; outline: 2.5; outlineColor: Theme.ink; shadow: 3 }

        Item {
            id: purse
            width: parent.width

            Winnings { id: ownCoins; objectName: "ownWinnings"; x: 16; winner: scene.won }
            Winnings { id: opponentCoins; objectName: "opponentWinnings"; x: 270; winner: !scene.won }
            Item {
                x: 130; y: 386
                width: 130; height: 54
                opacity: 1 - 0.55 * Math.max(0, scene.payOut * 4 - 3)

                Heading { y: 2; width: parent.width; height: 18; key: "Match_Prize"; size: 13; spacing: 2; color: Theme.textSoft; shadow: 0 }
                Heading { id: pot; objectName: "pot"; y: 18; width: parent.width; height: 34; size: 28; color: Theme.gold }
            }
        }
        // Each coin hops over to the winner a little after the one before.
        Repeater {
            model: 12

            Icon {
                readonly property real way: Math.max(0, Math.min(1, scene.payOut * 2.2 - index / 10))

                x: 180 + (scene.won ? -127 : 127) * way
                y: 398 - (40 + 13 * (index % 4)) * Math.sin(way * Math.PI)
                visible: way > 0 && way < 1 && playAgain.visible
                name: "coin"
                size: 30
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 452

            RewardTile { id: bag; objectName: "bagReward" }
            RewardTile { id: xp; objectName: "xpReward"; picture: "Sprites/Icons/xp" }
            RewardTile { id: medals; objectName: "medalReward"; picture: "Sprites/Icons/medal" }
        }
        BonusGauge { id: gauge; x: 16; y: 542 }

        SpeechBubble { id: ownBubble; objectName: "ownBubble"; x: 60; y: 270 }
        SpeechBubble { id: opponentBubble; objectName: "opponentBubble"; x: 330; y: 270; opponent: true }
        Item {
            id: buttons
            y: 730
            width: parent.width; height: 48

            SlantButton { id: home; objectName: "homeButton"; x: playAgain.visible ? 70 : 125; width: 128; height: 48; tone: "blue"; glyph: scene.toTiers ? "next" : "home"; key: scene.toTiers ? "Result_To_Tiers" : "HOME" }
            SlantButton { id: playAgain; objectName: "playAgainButton"; x: 206; width: 168; height: 48; glyph: "retry"; key: "Play_Again" }
            QuickChat { id: chat; x: 16; y: 2; gameEnd: true; playerBubble: ownBubble; opponentBubble: opponentBubble }
        }
    }
    Item { anchors.fill: parent; visible: scene.won; ConfettiShower { id: confetti } }
    TopBar {}
    Item { id: sky; anchors.fill: parent }

    Animator {
        id: timeline

        Clip {
            name: "GameEndAnim"
            Track { target: title; property: "scale"; keys: [[0, 2.6], [0.35, 1, "OutBack"]] }
            Track { target: title; property: "opacity"; keys: [[0, 0], [0.15, 1]] }
            Track { target: player; property: "offsetX"; keys: [[0.1, -260], [0.55, 0, "OutBack"]] }
            Track { target: opponent; property: "offsetX"; keys: [[0.1, 260], [0.55, 0, "OutBack"]] }
            Track { target: score; property: "scale"; keys: [[0.4, 0], [0.65, 1, "OutBack"]] }
            Track { target: purse; property: "opacity"; keys: [[0.45, 0], [0.7, 1]] }
            Track { target: buttons; property: "opacity"; keys: [[0.45, 0], [0.7, 1]] }
            Track { target: ownCrown; property: "scale"; keys: [[0.7, 0], [0.85, 1.6, "OutQuad"], [1.15, 1, "OutBack"]] }
            Track { target: opponentCrown; property: "scale"; keys: [[0.7, 0], [0.85, 1.6, "OutQuad"], [1.15, 1, "OutBack"]] }
            Track { target: glory; property: "opacity"; keys: [[0.7, 0], [0.85, 1], [1.6, 0.65]] }
            Track { target: confetti; property: "progress"; keys: [[0.5, 0], [4.8, 1]] }
            Track { target: scene; property: "payOut"; keys: [[1.1, 0], [2.1, 1]] }
            Track { target: bag; property: "arrival"; keys: [[2, 0], [2.4, 1, "OutBack"]] }
            Cue { time: 0.02; event: "Woosh" }
            Cue { time: 0.15; event: "DoubleHiss" }
            Cue { time: 0.72; event: "PopUp" }
            Cue { time: 1.1; event: "PlayCoinAnimation" }
            Cue { time: 2.2; event: "ShowXPGain" }
            Cue { time: 2.6; event: "ShowMedalsGain" }
            Cue { time: 3.1; event: "Hiss" }
            Cue { time: 3.1; event: "OnGameEndAnimComplete" }
        }
    }
    Script {
        id: show
        type: "GameEnd::AnimationManager"
        property QtObject panelAnimator: timeline
        property QtObject xpAnimator: xp.animator
        property QtObject medalsAnimator: medals.animator
        property QtObject shieldAnimator: shieldPop
        property Item xpFillImage: xpBar.fill
        property Item xpText: xp.label
        property Item medalsText: medals.label
        property Item rewardCoins: pot
        property Item playerCoins: ownCoins.label
        property Item opponentCoins: opponentCoins.label
        property Item playerShieldText: shield.label
    }
    Script {
        id: flight
        type: "CurrencyLerping"
        property Item startPoint: gauge.buttonLabel
        property Item endPoint: ownCoins
        property Item canvasTransform: sky
        property int numberOfCoins: 16
        property real spawnDelay: 0.05
        property real maxInitialWidth: 160
    }
    Script {
        type: "GameEnd::CanvasManager"
        property Item homeButton: home
        property Item playAgainButton: playAgain
        property Item addFriendButton: addFriend
        property Item addFriendText: addFriend.label
        property Item rematchButton: rematch
        property Item gaugeMultiplier: gauge
        property QtObject gameEndAnim: show
        property Item chatSelectionManager: chat
        property QtObject coinLerping: flight
        property Item player: player
        property Item opponent: opponent
        property Item playerBadge: ownCrown
        property Item opponentBadge: opponentCrown
        property Item scoreText: score
        property Item playerCoins: ownCoins.label
        property Item bag: bag
        property Item bagImage: bag.mark
        property Item bagText: bag.label
    }
    Script { type: "TransactionHandler" }

    PopupLayer {}
}
