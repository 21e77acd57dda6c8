import QtQuick
import Engine
import Kit

// The toast that tells of a daily challenge moving on: its title over a bar that fills by one part, and a
// tick in the bar's place once the challenge is done.
Panel {
    id: toast

    // Where it slides in from, upwards of its place.
    property point slideFrom: Qt.point(0, 36)

    width: Math.min(340, parent ? parent.width - 2 * Theme.margin : 340)
    height: 78
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    border.color: Theme.lime
    opacity: 0

    Sprite { id: icon; x: 10; y: 11; width: 56; height: 56; fit: true; sprite: "Sprites/Atlases/Challenges/rewards" }
    Heading {
        id: title
        objectName: "challengeName"
        x: 76; y: 8
        width: parent.width - 88
        height: 28
        size: 16
        caps: false
        align: Qt.AlignLeft
    }
    ProgressBar {
        id: bar
        objectName: "challengeBar"
        x: 76; y: 42
        width: parent.width - 88
        height: 24
        tint: Theme.blue

        Heading { id: parts; objectName: "challengeParts"; anchors.fill: parent; size: 14; shadow: 0; caps: false }
    }
    Item {
        id: done
        objectName: "challengeDone"
        anchors.fill: bar
        visible: false

        Sprite { x: 0; anchors.verticalCenter: parent.verticalCenter; width: 30; height: 30; fit: true; sprite: "Sprites/Atlases/Challenges/claimed_icon" }
        Heading { x: 36; width: parent.width - 36; height: parent.height; key: "Challenge_Completed_Toast"; size: 15; color: Theme.lime; align: Qt.AlignLeft }
    }

    Script {
        type: "ChallengeNotificaiton"
        property Item challengeName: title
        property Item challengeIcon: icon
        property Item slider: bar
        property Item sliderFill: bar.fill
        property Item sliderText: parts
        property Item challengeCompleteSlider: done
        property point offset: toast.slideFrom
        property real slideSeconds: 0.25
    }
}
