import QtQuick
import Engine
import Kit

// The home screen's button to the challenges. Code shows one of its four looks.
Pressable {
    id: button

    property int look

    objectName: "challengesButton"
    width: 98
    height: 84

    ButtonFace { anchors.fill: parent; button: button; tone: button.look >= 2 ? "green" : "navy" }

    // Nothing started today.
    Item {
        id: firstStage
        objectName: "firstStage"
        anchors.fill: parent
        visible: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 6; name: "medal"; size: 44 }
        Heading { x: 4; y: 52; width: parent.width - 8; height: 22; key: "Challenges"; size: 13 }
        Badge { x: parent.width - 16; y: -6; caption: "!" }
    }
    // Under way: the season level and its medals.
    Item {
        id: progress
        objectName: "progress"
        anchors.fill: parent
        visible: false

        Sprite {
            id: progressBadge
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 48; height: 48
            fit: true
            Heading { id: progressLevel; anchors { fill: parent; topMargin: 8; bottomMargin: 14 } size: 17 }
        }
        ProgressBar {
            id: progressBar
            x: 8; y: 56
            width: parent.width - 16
            height: 18
            tint: Theme.blue
        }
    }
    // A daily challenge is done and waits to be claimed.
    Item {
        id: claimChallenge
        objectName: "claimChallenge"
        anchors.fill: parent
        visible: false

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            name: "trophy"
            size: 46
        }
        Heading { x: 4; y: 52; width: parent.width - 8; height: 22; key: "Claim"; size: 15 }
        Badge { x: parent.width - 16; y: -6; caption: "!" }
    }
    // A season level waits for its reward.
    Item {
        id: claimReward
        objectName: "claimReward"
        anchors.fill: parent
        visible: false

        Sprite {
            id: rewardBadge
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 48; height: 48
            fit: true
            Heading { id: rewardLevel; anchors { fill: parent; topMargin: 8; bottomMargin: 14 } size: 17 }
        }
        Icon { id: rewardMarker; x: parent.width - 34; y: 2; name: "gift"; size: 28 }
        Heading { x: 4; y: 54; width: parent.width - 8; height: 22; key: "Rewards"; size: 13 }
        Badge { x: parent.width - 16; y: -6; caption: "!" }
    }

    Script {
        type: "ChallengesButton"
        property Item firstStage: firstStage
        property Item progress: progress
        property Item claimChallenge: claimChallenge
        property Item claimReward: claimReward
        property Item progressBadge: progressBadge
        property Item progressLevel: progressLevel
        property Item progressBar: progressBar
        property Item progressFill: progressBar.fill
        property Item progressText: progressBar.label
        property Item rewardBadge: rewardBadge
        property Item rewardLevel: rewardLevel
        property Item rewardMarker: rewardMarker
        property string challengesPanel: "Prefabs/ZureVodor/Home/Challenges/ChallengesPanel"
    }
}
