import QtQuick
import Engine
import Kit

// Shown when the server refuses this version of the game.
Dimmer {
    readonly property alias updateButton: button

    PopupFrame {
        id: frame
        key: "Update_title"
        closable: false
        content: [
            Showcase { picture: "Sprites/Icons/ball"; tint: Theme.lime },
            Body { width: frame.contentWidth; key: "Update_text" },
            SlantButton {
                id: button
                objectName: "updateButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                glyph: "update"
                key: "Update_button"
            }
        ]
    }
}
