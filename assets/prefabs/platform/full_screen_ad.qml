import QtQuick
import Engine
import Kit

// What the local ad networks show for an interstitial or a rewarded ad. The drink does not exist.
Rectangle {
    id: ad

    property bool rewarded: true
    property int secondsLeft: 5
    property real progress: 0
    readonly property bool earned: rewarded && secondsLeft === 0

    objectName: "FullScreenAd"
    anchors.fill: parent
    z: 1000
    color: "#070B24"

    MouseArea { anchors.fill: parent }
    SafeArea {
        Well {
            x: Theme.margin
            y: 26
            width: 132
            height: 30
            radius: 15

            Heading { anchors { fill: parent; margins: 6 } key: "Ad_Label"; size: 13; color: Theme.textSoft; shadow: 0 }
        }
        IconButton {
            id: close
            objectName: "Close"
            x: parent.width - width - Theme.margin
            y: 19
            tone: ad.earned ? "lime" : "navy"
            glyph: "close"
        }
        Tap {
            id: advert
            objectName: "Advert"
            anchors { centerIn: parent; verticalCenterOffset: -20 }
            width: 342
            height: 560

            Panel { anchors.fill: parent; radius: 26; tint: "#1FA8E8" }
            Rays { anchors.centerIn: can; width: 336; opacity: 0.55 }
            Heading { x: 20; y: 34; width: parent.width - 40; height: 64; text: "FIZZKICK"; caps: false; size: 58; shadow: 4 }
            Sprite { id: can; anchors.centerIn: parent; width: 290; height: 290; sprite: "Sprites/Adverts/drink" }
            Heading { x: 24; y: 446; width: parent.width - 48; height: 36; key: "Ad_Slogan"; size: 28; color: Theme.lime }
            Body { x: 30; y: 490; width: parent.width - 60; height: 44; key: "Ad_Placeholder_Note"; size: 13; color: Theme.text }
        }
        Column {
            anchors { top: advert.bottom; topMargin: 22; horizontalCenter: parent.horizontalCenter }
            spacing: 12

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Glyph { y: 2; visible: ad.earned; name: "check"; size: 22; color: Theme.lime }
                Heading {
                    height: 28
                    key: ad.earned ? "Ad_Reward_Earned" : ad.rewarded ? "Ad_Reward_In" : "Ad_Continues_In"
                    size: 20
                    color: ad.earned ? Theme.lime : Theme.text
                }
                Heading { visible: !ad.earned; width: 16; height: 28; text: ad.secondsLeft; size: 24; color: Theme.gold }
            }
            ProgressBar { width: advert.width - 40; height: 16; value: ad.progress; tint: ad.earned ? Theme.lime : Theme.gold }
        }
    }
    Script {
        type: "FullScreenAdCard"
        property Item closeButton: close
        property Item advertButton: advert
        property real rewardedSeconds: 5
        property real interstitialSeconds: 3
    }
}
