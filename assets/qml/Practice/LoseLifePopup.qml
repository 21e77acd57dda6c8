import QtQuick
import Engine
import Kit

// Asks before the player walks out of a level.
HudPopup {
    objectName: "loseLifePopup"
    key: "Give_up_title"
    content: [
        Spotlight {
            id: subject
            height: 130
            tint: Theme.red

            Icon {
                anchors.centerIn: parent
                name: "heart"
                size: 120

                Heading { id: lives; objectName: "lives"; anchors { fill: parent; bottomMargin: 6 } size: 54; outline: 3; outlineColor: Theme.ink }
            }
            Heading { x: 196; y: 78; text: "-1"; size: 38; color: Theme.gold; outline: 3; outlineColor: Theme.ink; rotation: -8 }
        },
        Body { id: warning; objectName: "giveUpWarning"; width: parent.width; height: 44 },
        RefillClock { id: clock },
        SlantButton { id: keep; objectName: "keepPlayingButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 260; key: "KEEP_PLAYING" },
        SlantButton { id: giveUp; objectName: "giveUpButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 46; tone: "red"; key: "Give_up" }
    ]

    Script {
        type: "LoseLifePopup"

        property Item shineEffect: subject.shine
        property Item keepPlayingButton: keep
        property Item giveUpButton: giveUp
        property Item currentLivesText: lives
        property Item currentTimeLeftText: clock.label
        property Item warningText: warning
    }
}
