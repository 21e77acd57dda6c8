import QtQuick
import Engine
import Kit

// The end of a level, won or lost.
HudPopup {
    id: popup

    property bool won

    objectName: won ? "levelCompletePopup" : "levelFailedPopup"
    key: won ? "Level_complete" : "Level_failed"
    dim: 0
    content: [
        Spotlight {
            id: subject
            height: 170
            tint: popup.won ? Theme.gold : Theme.purple

            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 4; name: popup.won ? "trophy" : "heart_empty"; size: 128 }
            Icon { visible: popup.won; x: 30; y: 52; name: "star"; size: 52; rotation: -18 }
            Icon { visible: popup.won; x: parent.width - 82; y: 52; name: "star"; size: 52; rotation: 18 }
            Well {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: caption.width + 36
                height: 36
                radius: height / 2

                Row {
                    id: caption
                    anchors.centerIn: parent
                    spacing: 6

                    Heading { key: "Level"; size: 22 }
                    Heading { id: level; objectName: "levelNumber"; size: 22; color: popup.won ? Theme.gold : Theme.text }
                }
            }
        },
        Body { width: parent.width; key: popup.won ? "Level_complete_praise" : "Level_failed_hint" },
        SlantButton {
            id: play
            objectName: "playButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            height: 60
            tone: popup.won ? "lime" : "orange"
            glyph: popup.won ? "play" : "retry"
        }
    ]

    Script {
        type: popup.won ? "LevelCompletePopup" : "LevelFailedPopup"

        property Item shineEffect: subject.shine
        property Item levelText: level
        property Item playButton: play
        property Item playButtonText: play.label
    }
}
