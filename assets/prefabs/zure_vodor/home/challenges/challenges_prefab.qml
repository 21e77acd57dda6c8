import QtQuick
import Engine
import Kit

// One card of the challenges list. Code shows one of its four groups, and the card takes that group's height.
Item {
    id: card

    property string group: "progressState"

    width: parent ? parent.width : 358
    height: progressGroup.visible ? 118 : finishedGroup.visible ? 104 : claimedGroup.visible ? 84 : 96

    Item {
        id: body
        anchors.fill: parent
        transformOrigin: Item.Center

        Sprite { id: box; anchors.fill: parent; slice: 22; sprite: "Sprites/Atlases/Challenges/challenge_box_prefab" }
        Rectangle {
            id: premium
            objectName: "premiumBadge"
            anchors { right: parent.right; rightMargin: 14; top: parent.top; topMargin: -9 }
            width: premiumText.implicitWidth + 22
            height: 20
            radius: 10
            color: Theme.gold
            border { width: 1.5; color: "#936328" }

            Heading { id: premiumText; anchors.centerIn: parent; key: "Challenge_Premium"; size: 11; color: "#5A3A0E"; shadow: 0 }
        }

        // Not started, and under way.
        Item {
            id: progressGroup
            objectName: "progressState"
            anchors.fill: parent

            Sprite { id: progressIcon; x: 12; y: 14; width: 58; height: 58; fit: true; sprite: "Sprites/Atlases/Challenges/rewards" }
            // Alone, the title stands over the bar.
            Heading { id: progressTitle; x: 80; y: progressDescription.text.length ? 10 : 40; width: parent.width - 172; height: 26; size: 17; align: Qt.AlignLeft; caps: false }
            Body { id: progressDescription; x: 80; y: 36; width: parent.width - 172; height: 38; size: 12; align: Qt.AlignLeft; valign: Qt.AlignTop }
            ProgressBar {
                id: progressBar
                x: 80; y: 84
                width: parent.width - 172
                height: 20
                tint: Theme.blue
            }
            Heading { id: progressText; anchors.fill: progressBar; size: 13; shadow: 0; caps: false }
            Item {
                x: parent.width - 84; y: 14; width: 74; height: 90
                Label { id: progressReward; anchors.fill: parent; family: Theme.displayFont; weight: Font.ExtraBold; size: 17; align: Qt.AlignLeft; valign: Qt.AlignVCenter }
                Sprite { id: progressBag; anchors.centerIn: parent; width: 66; height: 66; fit: true }
            }
        }
        // All done, waiting to be claimed.
        Item {
            id: finishedGroup
            objectName: "finishedState"
            anchors.fill: parent
            visible: false

            Sprite { id: finishedIcon; x: 12; y: 20; width: 58; height: 58; fit: true; sprite: "Sprites/Atlases/Challenges/rewards" }
            Heading { id: finishedTitle; x: 80; y: 12; width: parent.width - 172; height: 26; size: 17; align: Qt.AlignLeft; caps: false }
            SlantButton {
                id: claim
                objectName: "claimButton"
                x: 84; y: 48
                width: Math.min(150, parent.width - 180)
                height: 42
                tone: "green"
                key: "Claim"
            }
            Item {
                x: parent.width - 84; y: 10; width: 74; height: 84
                Label { id: finishedReward; anchors.fill: parent; family: Theme.displayFont; weight: Font.ExtraBold; size: 17; align: Qt.AlignLeft; valign: Qt.AlignVCenter }
                Sprite { id: finishedBag; anchors.centerIn: parent; width: 66; height: 66; fit: true }
            }
        }
        // Claimed today.
        Item {
            id: claimedGroup
            objectName: "claimedState"
            anchors.fill: parent
            visible: false
            opacity: 0.8

            Sprite { id: claimedIcon; x: 14; y: 15; width: 52; height: 52; fit: true; sprite: "Sprites/Atlases/Challenges/rewards" }
            Heading { id: claimedTitle; x: 78; y: claimedDescription.text.length ? 10 : 28; width: parent.width - 140; height: 26; size: 16; align: Qt.AlignLeft; caps: false; color: Theme.textSoft }
            Body { id: claimedDescription; x: 78; y: 36; width: parent.width - 140; height: 38; size: 12; align: Qt.AlignLeft; valign: Qt.AlignTop; color: Theme.textFaint }
            Sprite { x: parent.width - 56; y: 20; width: 42; height: 42; fit: true; sprite: "Sprites/Atlases/Challenges/claimed_icon" }
        }
        // The offer of more challenges for gems.
        Item {
            id: lockedGroup
            objectName: "lockedState"
            anchors.fill: parent
            visible: false

            // The title runs over the whole card; the hint shares the line below with the price.
            Sprite { x: 14; y: 18; width: 60; height: 60; fit: true; sprite: "Sprites/Atlases/Challenges/locked_challenges" }
            Heading { x: 84; y: 10; width: parent.width - 98; height: 26; key: "Challenges_More"; size: 17; align: Qt.AlignLeft }
            Body { x: 84; y: 38; width: parent.width - 84 - 142; height: 50; key: "Challenges_More_Hint"; size: 12; align: Qt.AlignLeft; valign: Qt.AlignVCenter }
            SlantButton {
                id: unlock
                objectName: "unlockButton"
                x: parent.width - 136; y: 38
                width: 122
                height: 50
                tone: "purple"

                Heading { id: unlockText; anchors { fill: parent; margins: 6 } size: 16; caps: false }
            }
        }
    }

    Script {
        type: "ChallengesPrefab"
        property Item body: body
        property Item progressState: progressGroup
        property Item finishedState: finishedGroup
        property Item claimedState: claimedGroup
        property Item lockedState: lockedGroup
        property Item premiumBadge: premium
        property Item background: box
        property Item progressIcon: progressIcon
        property Item progressTitle: progressTitle
        property Item progressDescription: progressDescription
        property Item progressText: progressText
        property Item progressFill: progressBar.fill
        property Item progressReward: progressReward
        property Item progressBag: progressBag
        property Item finishedIcon: finishedIcon
        property Item finishedTitle: finishedTitle
        property Item finishedReward: finishedReward
        property Item finishedBag: finishedBag
        property Item claimButton: claim
        property Item claimedIcon: claimedIcon
        property Item claimedTitle: claimedTitle
        property Item claimedDescription: claimedDescription
        property Item unlockButton: unlock
        property Item unlockText: unlockText
    }
}
