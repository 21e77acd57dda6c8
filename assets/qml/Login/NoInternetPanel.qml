import QtQuick
import Engine
import Kit

// Shown when the server cannot be reached.
Dimmer {
    Script {
        type: "NoInternetPanel"
        property Item tryAgainButton: tryAgain
        property Item practiceButton: practice
    }
    PopupFrame {
        id: frame
        key: "No_internet_title"
        closable: false
        content: [
            Showcase { height: 116; picture: "Sprites/Glyphs/wifi_off"; tint: Theme.red },
            Body { width: frame.contentWidth; key: "No_internet_text" },
            Row {
                spacing: Theme.gap

                SlantButton {
                    id: tryAgain
                    objectName: "tryAgainButton"
                    width: (frame.contentWidth - Theme.gap) / 2
                    textSize: 18
                    key: "No_internet_retry"
                }
                SlantButton {
                    id: practice
                    objectName: "practiceOfflineButton"
                    width: tryAgain.width
                    textSize: 18
                    tone: "orange"
                    key: "No_internet_practice"
                }
            }
        ]
    }
}
