import QtQuick
import Engine
import Kit
import Result

// A new level, and the gems that come with it.
Item {
    objectName: "levelUp"
    anchors.centerIn: parent
    width: 390
    height: 844

    // Hides the result screen's own show, and leaves the top bar to count the gems.
    Item {
        id: light
        anchors.fill: parent

        Sprite { x: -505; y: -270; width: 1400; height: 1400; sprite: "Sprites/Effects/glow"; color: Theme.ink }
        Sprite { x: -505; y: -200; width: 1400; height: 1400; sprite: "Sprites/Effects/glow"; color: Theme.ink }
        Sprite { x: -155; y: 5; width: 700; height: 700; sprite: "Sprites/Effects/glow"; color: Theme.purple; opacity: 0.8 }
        Rays { x: -75; y: 85; width: 540 }
    }
    Sprite { id: wave; anchors.centerIn: shield; width: 200; height: 200; sprite: "Sprites/Effects/ring"; opacity: 0 }
    LevelShield { id: shield; x: 90; y: 250; width: 210; label.objectName: "newLevel" }
    Heading {
        id: title
        x: 15; y: 150
        width: 360; height: 80
        key: "Level_Up"
        size: 64
        italic: true
        color: Theme.gold
        outline: 3; outlineColor: Theme.ink; shadow: 5
    }
    Item {
        id: prize
        x: 85; y: 492
        width: 220; height: 104

        Panel {
            id: heading
            anchors.fill: parent

            Heading { y: 10; width: parent.width; height: 24; key: "Level_Up_Reward"; size: 18; spacing: 2; color: Theme.textSoft }
        }
        Heading { id: amount; objectName: "levelReward"; y: 34; width: parent.width; height: 62; size: 52 }
    }
    SlantButton { id: collect; objectName: "collectButton"; x: 85; y: 622; width: 220; height: 60; key: "Collect"; visible: false }
    ConfettiShower { id: confetti }

    Animator {
        id: timeline

        Clip {
            name: "LevelUp"
            Track { target: shield; property: "scale"; keys: [[0, 0], [0.35, 0.85, "OutBack"], [0.75, 0.7, "InQuad"], [0.87, 1.3, "OutQuad"], [1.25, 1, "OutBack"]] }
            Track { target: shield; property: "rotation"; keys: [[0.4, 0], [0.48, -6], [0.56, 7], [0.64, -8], [0.72, 8], [0.8, 0]] }
            Track { target: wave; property: "scale"; keys: [[0.8, 0.6], [1.3, 2.6, "OutQuad"]] }
            Track { target: wave; property: "opacity"; keys: [[0.79, 0], [0.8, 0.9], [1.3, 0]] }
            Track { target: title; property: "scale"; keys: [[0.8, 0], [1.1, 1, "OutBack"]] }
            Track { target: prize; property: "scale"; keys: [[1.05, 0], [1.35, 1, "OutBack"]] }
            Track { target: collect; property: "visible"; keys: [[0, false], [1.35, true]] }
            Track { target: collect; property: "scale"; keys: [[1.35, 0.5], [1.55, 1, "OutBack"]] }
            Track { target: confetti; property: "progress"; keys: [[0.8, 0], [5, 1]] }
            Cue { time: 0.8; event: "UpdateLevel" }
        }
    }
    Animator {
        id: backdrop

        Clip {
            name: "FadeIn"
            Track { target: light; property: "opacity"; keys: [[0, 0], [0.3, 1]] }
            Track { target: confetti; property: "opacity"; keys: [[0, 1]] }
        }
        Clip {
            name: "FadeOut"
            trigger: "FadeOut"
            Track { target: light; property: "opacity"; keys: [[0.2, 1], [0.5, 0]] }
            Track { target: confetti; property: "opacity"; keys: [[0, 1], [0.12, 0]] }
        }
    }
    Script {
        type: "LevelUpAnimation"
        property QtObject director: timeline
        property QtObject backDropAnimator: backdrop
        property Item collectReward: collect
        property Item levelNumber: shield.label
        property Item rewardHeading: heading
        property Item rewardAmnt: amount
    }
}
