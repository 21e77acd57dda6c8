import QtQuick
import Engine
import Kit

// Asks a winning player to rate the game.
PopupFrame {
    id: frame
    objectName: "rateApp"
    key: "Rate_Title"
    content: [
        Item {
            width: frame.contentWidth
            height: 120

            Rays { anchors.centerIn: parent; width: 190; opacity: 0.6 }
            Repeater {
                // Outside in, so that the middle star lies on top.
                model: [-2, 2, -1, 1, 0]

                Icon {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: modelData * (66 - 4 * Math.abs(modelData))
                    anchors.verticalCenterOffset: 7 * modelData * modelData - 10
                    name: "star"
                    size: 84 - 16 * Math.abs(modelData)
                    rotation: 11 * modelData
                }
            }
        },
        Body { width: frame.contentWidth; height: 48; key: "Rate_Text" },
        SlantButton {
            id: rate
            objectName: "rateButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 230
            key: "Rate_Button"
        }
    ]

    Script { type: "RateApp"; property Item rateButton: rate; property Item closeButton: frame.closeButton }
}
