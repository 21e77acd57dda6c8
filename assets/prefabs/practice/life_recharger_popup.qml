import QtQuick
import Engine
import Kit
import Practice

// Offers a life for an ad.
PopupFrame {
    id: popup

    property int lives: 0

    objectName: "lifeRechargePopup"
    key: "More_lives"
    content: [
        Spotlight {
            id: subject
            height: 120
            tint: Theme.red

            Row {
                anchors.centerIn: parent

                Repeater {
                    model: 5

                    Icon {
                        required property int index

                        y: (76 - size) / 2
                        name: index < popup.lives ? "heart" : "heart_empty"
                        size: [50, 60, 76, 60, 50][index]
                    }
                }
            }
        },
        RefillClock { id: clock },
        SlantButton { id: refill; objectName: "refillButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 250; height: 60; glyph: "video"; key: "One_more_life" }
    ]

    Script {
        type: "LifeRechargePopup"

        property Item refillNowButton: refill
        property Item closeButton: popup.closeButton
        property Item refresherTimeLeftText: clock.label
        property Item shineEffect: subject.shine
    }
}
