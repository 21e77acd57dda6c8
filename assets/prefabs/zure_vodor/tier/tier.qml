import QtQuick
import Engine
import Kit

// One card of the tier carousel: the stadium, the prize and the way in.
Item {
    id: card

    property int tier: 1
    // Whether the player's coins cover the match fee.
    property bool affordable: true
    readonly property color tint: [Theme.blue, Theme.green, Theme.orange, Theme.purple][tier - 1]

    objectName: "tier" + tier
    width: 264
    height: parent ? parent.height : 520

    Item {
        id: face
        anchors.centerIn: parent
        width: 272
        height: Math.min(card.height - 16, 510)

        Rectangle { anchors { fill: parent; margins: -3; bottomMargin: -9 } radius: 25; color: Theme.ink }
        Panel { anchors.fill: parent; radius: 22; border { width: 3; color: Qt.lighter(card.tint, 1.2) } }
        Sprite { id: view; objectName: "tierPicture"; x: 8; y: 8; width: parent.width - 16; height: parent.height - 236; crop: true; radius: 16 }
        Rectangle {
            anchors { left: view.left; right: view.right; bottom: view.bottom; bottomMargin: -1 }
            height: 90
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.navy, 0) }
                GradientStop { position: 1; color: "#192974" }
            }
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: view.top; topMargin: 10 }
            width: online.width + 40
            height: 24
            visible: online.text !== ""
            radius: 12
            color: Qt.alpha(Theme.ink, 0.72)

            Rectangle {
                id: onlineDot
                x: 11; y: 8
                width: 8; height: 8
                radius: 4
                color: Theme.lime

                // Fades to 0.3 and back in 1.4 seconds, on the decorations' beat, and changes only when its
                // colour changes by a level.
                readonly property real phase: PixelSteps.time % 1.4 / 0.7

                opacity: visible ? PixelSteps.level(1 - 0.7 * (phase < 1 ? phase : 2 - phase)) : 1
            }
            Body { id: online; x: 26; width: Math.min(implicitWidth, 190); height: 23; size: Theme.captionSize; color: Theme.text; wrap: false }
        }
        Item {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: view.bottom; verticalCenterOffset: -46 }
            width: 112
            height: 112

            Rays { anchors.centerIn: parent; width: 210; opacity: 0.6 }
            Sprite {
                id: emblem
                anchors.fill: parent

                Script { type: "FloatAnim"; property real yDelta: 3; property real rate: 2 }
            }
        }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            width: 232
            spacing: 5

            Heading { id: title; width: parent.width; height: 40; size: 38; italic: true; shadow: 3 }
            Well {
                width: parent.width
                height: 60

                Sprite { x: 10; y: 1; width: 56; height: 56; sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_medium" }
                Heading { x: 72; y: 6; width: 140; height: 16; key: "Match_Prize"; size: 13; spacing: 2; color: Theme.textSoft; shadow: 0 }
                Heading { id: prize; x: 72; y: 20; width: 140; height: 36; size: 36; color: Theme.gold }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5

                Heading { id: fee; objectName: "entryFee"; width: Math.min(implicitWidth, 200); height: 28; size: 17; color: card.affordable ? Theme.textSoft : Theme.red; shadow: 0 }
                Icon { y: 3; name: "coin"; size: 20 }
            }
            SlantButton { id: play; objectName: "enterButton"; width: parent.width; height: 62; key: "Play_Button"; textSize: 32; label.italic: true; tone: card.affordable ? "lime" : "navy" }
        }
        Item {
            id: lock
            objectName: "tierLock"
            anchors.fill: parent
            visible: false

            Rectangle { anchors.fill: parent; radius: 22; color: Qt.alpha(Theme.ink, 0.55) }
            Glyph { anchors { horizontalCenter: parent.horizontalCenter } y: view.height / 2 - 66; name: "lock"; size: 64 }
            Heading { id: unlocksAt; x: 16; y: parent.height - 217; width: parent.width - 32; height: 40; size: 24; color: Theme.lime }
        }
    }

    Script {
        type: "TierSetter"
        property Item backgroundImage: view
        property Item emblemImage: emblem
        property Item playButton: play
        property Item backgroundLockOverlay: lock
        property Item unlocksAtText: unlocksAt
        property Item tierLevel: title
        property Item rewardText: prize
        property Item entryFee: fee
        property Item onlinePlayersText: online
    }
}
