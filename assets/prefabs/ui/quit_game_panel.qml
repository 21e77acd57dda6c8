import QtQuick
import Engine
import Kit

// Asks before the back key leaves the game.
PopupFrame {
    id: frame
    objectName: "quitPanel"
    key: "Quit_Game_Title"
    content: [
        Showcase { height: 110; picture: "Sprites/Icons/ball"; tint: Theme.lime },
        Body { width: frame.contentWidth; height: 44; key: "Quit_Game_Text" },
        Row {
            spacing: 8

            SlantButton { id: quit; objectName: "quitButton"; width: 112; tone: "red"; key: "Quit_Game_Button"; textSize: 20 }
            SlantButton { id: stay; objectName: "keepPlayingButton"; width: 180; key: "Quit_Game_Stay"; textSize: 20 }
        }
    ]

    Script {
        type: "QuitGamePanel"
        property Item closeButton: frame.closeButton
        property Item keepPlayingButton: stay
        property Item quitButton: quit
    }
}
