import QtQuick
import Engine
import Kit

// What a tap on a locked or unlocking bag opens: the bag, what it holds, how long it takes, and the ways to
// get it sooner.
Item {
    id: prompt
    objectName: "bagPrompt"
    anchors.fill: parent

    PopupFrame {
        id: frame

        // Larger where the canvas is wider than the frame needs, as on a short phone whose window scales the
        // canvas down, so that the chips' and buttons' words read there too.
        scale: Math.max(1, Math.min(1.25, (prompt.width - 40) / width))

        content: [
            Item {
                width: frame.contentWidth
                height: 188

                Sprite {
                    id: ground
                    anchors.fill: parent
                    radius: 16
                    crop: true
                }
                Rays { anchors.centerIn: bag; width: 220; opacity: 0.45 }
                Sprite {
                    id: bag
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                    width: 132
                    height: 132
                    fit: true

                    scale: visible ? PixelSteps.grow(bag, PixelSteps.swing(PixelSteps.time, 1, 1.05, 1.6)) : 1
                }
                Chip {
                    anchors { left: parent.left; bottom: parent.bottom; margins: 10 }
                    width: 112
                    height: 28
                    picture: "Sprites/Icons/trophy"
                    Heading { id: tier; anchors { fill: parent; leftMargin: 30; rightMargin: 8; margins: 3 } size: 14; shadow: 0 }
                }
                Chip {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
                    width: 112
                    height: 28
                    picture: "Sprites/Icons/shirt"
                    Heading { id: cards; anchors { fill: parent; leftMargin: 30; rightMargin: 8; margins: 3 } size: 14; caps: false; shadow: 0 }
                }
            },
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Sprite {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    fit: true
                    sprite: "Sprites/Glyphs/clock"
                    color: Theme.lime
                }
                Body { id: wait; width: Math.min(implicitWidth, frame.contentWidth - 30); height: 24; color: Theme.text }
            },
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                SlantButton {
                    id: skip
                    objectName: "skipButton"
                    width: 140
                    height: 62
                    tone: "purple"
                    // Its words fade to half white while another bag unlocks, which the grey face would swallow.
                    disabledTone: "navy"

                    Sprite {
                        id: skipIcon
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        fit: true
                        sprite: "Sprites/Glyphs/video"
                    }
                    Heading {
                        id: skipLabel
                        anchors { fill: parent; leftMargin: 40; rightMargin: 10; topMargin: 6; bottomMargin: 8 }
                        size: 15
                        lineHeight: 0.95
                        // The skip label brings its own two lines; a long notice breaks between its words.
                        wrap: text.indexOf("\n") < 0
                        caps: false
                    }
                }
                SlantButton {
                    id: feature
                    objectName: "featureButton"
                    width: 148
                    height: 62
                    tone: "green"
                    key: "Start_Unlocking"
                    textSize: 17
                }
            }
        ]

    }

    Script {
        type: "BagPromptView"
        property Item background: ground
        property Item bagImage: bag
        property Item tierText: tier
        property Item bagTypeText: frame.titleLabel
        property Item cardCountText: cards
        property Item unlockTimeText: wait
        property Item closeButton: frame.closeButton
        property Item skipButton: skip
        property Item skipText: skipLabel
        property Item skipIcon: skipIcon
        property Item featureButton: feature
        property Item featureText: feature.label
    }
}
