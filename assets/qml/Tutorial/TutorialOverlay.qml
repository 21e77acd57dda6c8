import QtQuick
import Engine

// What the tutorials draw over the pitch; see TutorialInfo.
Item {
    id: overlay

    // How far down the screen the title stands.
    property real titleY: 150

    readonly property Item titlePanel: heading
    readonly property Item title: heading.label
    readonly property Item swipeObject: swipe
    readonly property Item straightSwipeImage: straight
    readonly property Item curveSwipeImage: curved

    objectName: "tutorial"
    anchors.fill: parent

    CaptionPanel {
        id: heading
        objectName: "tutorialTitle"
        y: overlay.titleY
        visible: false

        Animator {
            Clip { name: "Play"; Track { target: heading; property: "scale"; keys: [[0, 0], [0.3, 1, "OutBack"]] } }
            Clip { name: "Stop"; Track { target: heading; property: "scale"; keys: [[0, 0]] } }
        }
    }

    // From the ball up to the goal.
    Item {
        id: swipe

        readonly property real progress: Math.max(straight.fillAmount, curved.fillAmount)

        objectName: "tutorialSwipe"
        anchors.horizontalCenter: parent.horizontalCenter
        y: overlay.height * 0.47
        width: 200
        height: overlay.height * 0.3
        visible: false

        Sprite { id: straight; anchors.fill: parent; sprite: "Sprites/Tutorial/straight_swipe"; fill: Sprite.Vertical; fillAmount: 0 }
        Sprite { id: curved; anchors.fill: parent; sprite: "Sprites/Tutorial/curved_swipe"; fill: Sprite.Vertical; fillAmount: 0 }
        Hand {
            x: (swipe.width - width) / 2 + 280 * curved.fillAmount * (1 - curved.fillAmount)
            y: swipe.height * (1 - swipe.progress) - height / 2
        }

        Animator {
            Clip {
                name: "straight_swipe"; loop: true
                Track { target: straight; property: "fillAmount"; keys: [[0.25, 0], [1.05, 1, "InOutQuad"]] }
                Track { target: swipe; property: "opacity"; keys: [[0, 0], [0.2, 1], [1.4, 1], [1.7, 0]] }
            }
            Clip {
                name: "curved_swipe"; loop: true
                Track { target: curved; property: "fillAmount"; keys: [[0.25, 0], [1.15, 1, "InOutQuad"]] }
                Track { target: swipe; property: "opacity"; keys: [[0, 0], [0.2, 1], [1.5, 1], [1.8, 0]] }
            }
            Clip {
                name: "fast_swipe"; loop: true
                Track { target: straight; property: "fillAmount"; keys: [[0.25, 0], [0.42, 1, "InQuad"]] }
                Track { target: swipe; property: "opacity"; keys: [[0, 0], [0.2, 1], [0.75, 1], [1, 0]] }
            }
        }
    }

    Hand {
        objectName: "tutorialHand"
        opacity: 0

        Script { type: "HandMovement" }
    }
}
