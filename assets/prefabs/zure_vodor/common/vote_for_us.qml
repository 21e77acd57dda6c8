import QtQuick
import Engine
import Kit

// Leads to the store's voting page. It dims and blocks the screen under it until it is closed.
Item {
    objectName: "voteForUs"
    anchors.fill: parent

    Backdrop { objectName: "voteBackdrop"; dim: 0.6 }
    PopupFrame {
        id: frame
        key: "Vote_Title"
        content: [
            Showcase { picture: "Sprites/Icons/trophy" },
            Body { width: frame.contentWidth; height: 48; key: "Vote_Text" },
            SlantButton {
                id: vote
                objectName: "voteButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 230
                key: "Vote_Button"
            }
        ]
    }

    Script { type: "VoteForUs"; property Item voteButton: vote; property Item closeButton: frame.closeButton }
}
