import QtQuick
import Engine
import Kit

// Offers to give the match up.
Rectangle {
    objectName: "pauseMenu"
    anchors.fill: parent
    visible: false
    color: Qt.alpha(Theme.ink, 0.7)

    Script {
        type: "PauseMenu"

        property Item closeButton: frame.closeButton
        property Item quitMatchButton: quit
        property Item keepPlayingButton: resume
        property Item quitButtonText: quit.label
    }

    MouseArea { anchors.fill: parent }
    PopupFrame {
        id: frame
        key: "LEAVE_MATCH"
        content: [
            Showcase { anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110; picture: "Sprites/Hud/whistle" },
            Body { width: frame.contentWidth; key: "LEAVE_MATCH_WARNING" },
            SlantButton { id: resume; objectName: "keepPlayingButton"; x: 20; width: 260; key: "KEEP_PLAYING" },
            SlantButton { id: quit; objectName: "quitButton"; x: 50; height: 46; tone: "red"; key: "QUIT_MATCH" }
        ]
    }
}
