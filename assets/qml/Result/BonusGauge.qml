import QtQuick
import Engine
import Kit

// The offer of more coins for watching an ad: a dial of factors for a winner, his stake for a loser.
Item {
    id: gauge

    readonly property Item buttonLabel: button.label

    // The server accepts no bonus above its `largestGaugeFactor`.
    readonly property var database: ({
        multipliers: [
            { multiplier: 0, multiplierValue: 2, color: "#2F92FF" },
            { multiplier: 1, multiplierValue: 2.5, color: "#2FD160" },
            { multiplier: 2, multiplierValue: 3, color: "#FF9412" },
            { multiplier: 3, multiplierValue: 3.5, color: "#FF4760" },
            { multiplier: 4, multiplierValue: 6, color: "#2F92FF" },
            { multiplier: 5, multiplierValue: 7, color: "#2FD160" },
            { multiplier: 6, multiplierValue: 8, color: "#FF9412" },
            { multiplier: 7, multiplierValue: 9, color: "#FF4760" },
            { multiplier: 8, multiplierValue: 10, color: "#A259FF" }
        ],
        multiplierConfigs: [
            { config: 0, sectionMultipliers: [0, 2, 3, 1, 0], buttonTone: "orange" },
            { config: 1, sectionMultipliers: [2, 4, 5, 3, 2], buttonTone: "blue" },
            { config: 2, sectionMultipliers: [4, 7, 8, 6, 5], buttonTone: "purple" }
        ]
    })

    component Section: Sprite {
        id: section

        // Of its middle, in degrees anticlockwise from straight up.
        property real angle
        // "x2.5", as the player's language writes it.
        property string factor
        property bool lit

        anchors.fill: parent
        opacity: lit ? 1 : 0.86

        Heading {
            x: 110 - 78 * Math.sin(section.angle * Math.PI / 180) - width / 2
            y: 108 - 78 * Math.cos(section.angle * Math.PI / 180) - height / 2
            width: 46; height: 26
            scale: section.lit ? 1.2 : 1
            text: section.factor
            size: 19
            caps: false
            outline: 1.5
            outlineColor: Theme.ink
        }
    }

    objectName: "bonusGauge"
    width: 358
    height: 176
    visible: false

    Panel { anchors { fill: parent; topMargin: 14; bottomMargin: 22 } radius: 20; tint: "#4A2BA8" }
    Item {
        x: 10; y: 16
        width: 200; height: 110
        visible: !dial.visible

        Showcase { height: 110; picture: "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_medium" }
    }
    Sprite {
        id: dial
        objectName: "dial"
        x: 10; y: -4
        width: 220; height: 124
        sprite: "Sprites/Result/dial"

        Section { id: first; angle: -75.6; sprite: "Sprites/Result/section_1" }
        Section { id: second; angle: -42.3; sprite: "Sprites/Result/section_2" }
        Section { id: third; angle: -0.9; sprite: "Sprites/Result/section_3" }
        Section { id: fourth; angle: 42.4; sprite: "Sprites/Result/section_4" }
        Section { id: fifth; angle: 76.6; sprite: "Sprites/Result/section_5" }
        Sprite { id: pointer; x: 40; y: 38; width: 140; height: 140; sprite: "Sprites/Result/pointer" }
    }
    Column {
        x: dial.visible ? 234 : 200
        y: 22
        width: 116

        Heading { width: parent.width; height: 24; key: dial.visible ? "Gauge_Prize" : "Gauge_Stake"; size: 15; color: Theme.textSoft; shadow: 0 }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "coin"; size: 32 }
        Heading { id: reward; objectName: "bonusAmount"; width: parent.width; height: 38; size: 34; Script { type: "TextAnimator" } }
    }
    Item {
        x: 59; y: 126
        width: 240; height: 50

        SlantButton { id: button; objectName: "getMoreButton"; anchors.fill: parent; tone: "orange"; glyph: interactable ? "video" : ""; textSize: 23 }
        Script { type: "GetMoreButtonController"; property Item button: button; property real pulseScale: 1.06 }
    }

    Animator {
        autoplay: "Enter"

        Clip {
            name: "Enter"
            Track { target: gauge; property: "scale"; keys: [[0, 0.6], [0.35, 1, "OutBack"]] }
            Track { target: gauge; property: "opacity"; keys: [[0, 0], [0.15, 1]] }
        }
    }
    Script { id: rotator; type: "PointerRotator"; property Item pointerTransform: pointer }
    Script {
        id: visual
        type: "GaugeMultiplierVisual"
        property var sections: [first, second, third, fourth, fifth]
        property Item buttonImage: button
    }
    Script {
        type: "GaugeMultiplier"
        property Item multiplierUI: dial
        property Item getMoreButton: button
        property Item getMoreText: button.label
        property Item rewardText: reward
        property QtObject pointerRotator: rotator
        property QtObject visualManager: visual
        property var multiplierDatabase: gauge.database
    }
}
