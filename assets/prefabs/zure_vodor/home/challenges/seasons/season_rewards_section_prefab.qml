import QtQuick
import Engine
import Kit

// One level of the season pass: the free reward, the level badge on the line between the levels, and the
// premium reward. Code fills both rewards and switches their states on and off.
Item {
    id: row

    property bool premiumOpen

    width: parent ? parent.width : 358
    height: 138

    // The line that joins the levels, behind the badge.
    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 8; height: parent.height; radius: 4; color: Theme.well }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 4; height: parent.height
        color: lock.visible ? Theme.edge : Theme.lime
        opacity: lock.visible ? 0.5 : 0.9
    }

    component RewardSide: Pressable {
        id: side

        property bool premiumSide
        property alias holder: holder
        property alias picture: picture
        property alias name: name
        property alias tick: tick
        property alias claimAnim: claimAnim

        y: 8
        width: (row.width - 76) / 2
        height: row.height - 16

        Card {
            anchors.fill: parent
            tint: side.premiumSide ? "#5B2BA8" : Theme.raised
            border.color: side.premiumSide ? Theme.gold : Qt.lighter(tint, 1.4)
        }
        // Pulses while the reward waits to be claimed.
        Rectangle {
            id: claimAnim
            objectName: "claimAnim"
            anchors { fill: parent; margins: -3 }
            radius: 16
            color: "transparent"
            border { width: 3; color: Theme.lime }
            visible: false

            opacity: visible ? PixelSteps.level(PixelSteps.swing(PixelSteps.time, 1, 0.35, 1.2)) : 1
        }
        Item {
            id: holder

            property bool card

            anchors { fill: parent; topMargin: 8; bottomMargin: 40 }

            // Ball and attribute rewards stand on a card.
            Rectangle {
                anchors.centerIn: parent
                width: 58; height: 76
                radius: 8
                visible: holder.card
                gradient: Gradient {
                    GradientStop { position: 0; color: side.premiumSide ? "#FFE7A3" : "#7FB5FF" }
                    GradientStop { position: 1; color: side.premiumSide ? "#D99A2B" : "#2F62E0" }
                }
                border { width: 2; color: Theme.text }
            }
            Sprite {
                id: picture
                anchors.centerIn: parent
                width: holder.card ? 44 : Math.min(parent.width - 12, 76)
                height: holder.card ? 44 : parent.height
                fit: true
            }
        }
        Label {
            id: name
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 6 }
            height: 34
            family: Theme.displayFont
            weight: Font.ExtraBold
            size: 14
            color: Theme.text
            align: Qt.AlignHCenter
            valign: Qt.AlignVCenter
            wrap: true
        }
        Sprite {
            id: tick
            objectName: "collected"
            anchors { right: parent.right; top: parent.top; margins: 4 }
            width: 30; height: 30
            fit: true
            visible: false
            sprite: "Sprites/Atlases/Challenges/claimed_icon"
        }
        // The word on the card's top edge, steady while the ring pulses, and within the row, so that the
        // list's edge never cuts it.
        Rectangle {
            objectName: "claimTag"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -side.y }
            width: claimText.implicitWidth + 20
            height: 20
            radius: 10
            color: Theme.lime
            border { width: 2; color: Theme.ink }
            visible: claimAnim.visible

            Heading { id: claimText; anchors.centerIn: parent; key: "Claim"; size: 11; color: Theme.ink; shadow: 0 }
        }
    }

    RewardSide { id: free; objectName: "freeReward"; x: 0 }
    RewardSide {
        id: premium
        objectName: "premiumReward"
        premiumSide: true
        x: row.width - width

        // The premium track's glow, and its lock while it is closed.
        Sprite {
            id: glow
            anchors.centerIn: parent
            width: parent.width * 0.9; height: width
            z: -1
            sprite: "Sprites/Effects/glow"
            opacity: 0.45
            // Shrinks a little, swells and settles every 1.5 seconds, on the decorations' beat.
            scale: visible ? PixelSteps.grow(glow, pulse(PixelSteps.time % 1.5 / 0.5)) : 1
            function pulse(step) {
                return step < 1 ? 1 - 0.1 * step : step < 2 ? 0.9 + 0.3 * (step - 1) : 1.2 - 0.2 * (step - 2)
            }
        }
        Sprite {
            objectName: "premiumLock"
            anchors { left: parent.left; top: parent.top; margins: 6 }
            width: 24; height: 24
            fit: true
            visible: !row.premiumOpen && !adButton.visible && !premium.tick.visible
            sprite: "Sprites/Glyphs/lock"
            color: Theme.gold
        }
        SlantButton {
            id: adButton
            objectName: "premiumAdButton"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -premium.y }
            width: Math.min(parent.width - 12, 132)
            height: 32
            tone: "orange"
            glyph: "video"
            key: "Watch_video"
            visible: false
        }
    }

    // The badge of the level, on the line.
    Item {
        id: centre
        anchors.centerIn: parent
        width: 60; height: 60

        Sprite {
            id: ring
            anchors.centerIn: parent
            width: 96; height: 96
            sprite: "Sprites/Effects/glow"
            visible: false

            rotation: visible ? PixelSteps.turn(ring, PixelSteps.time * 360 / 5 % 360, width / 2) : 0
        }
        Sprite {
            id: badge
            anchors.fill: parent
            fit: true
            sprite: "Sprites/Atlases/Challenges/season_progress_icon_1"

            Heading { id: levelNumber; objectName: "level"; anchors { fill: parent; topMargin: 12; bottomMargin: 16 } size: 20; shadow: 3 }
            Icon { id: freeIcon; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; name: "star"; size: 26 }
        }
    }

    // Levels not reached yet are dimmed, with their badge locked.
    Item {
        id: lock
        objectName: "lockedLook"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.42 }
    }

    Script {
        type: "SeasonRewardSectionPrefab"
        property Item freeReward: free
        property Item freeRewardParent: free.holder
        property Item freeRewardPicture: free.picture
        property Item freeRewardName: free.name
        property Item freeRewardCollectedIcon: free.tick
        property Item freeRewardClaimAnim: free.claimAnim
        property Item premiumReward: premium
        property Item premiumRewardParent: premium.holder
        property Item premiumRewardPicture: premium.picture
        property Item premiumRewardName: premium.name
        property Item premiumRewardCollectedIcon: premium.tick
        property Item premiumRewardClaimAnim: premium.claimAnim
        property Item premiumRewardAdButton: adButton
        property Item centreLine: centre
        property Item glowRing: ring
        property Item freeRewardIcon: freeIcon
        property Item rewardsProgressIcon: badge
        property Item seasonProgressText: levelNumber
        property Item lockedLook: lock
        property string claimPopup: "Prefabs/ZureVodor/Home/Challenges/Seasons/SeasonRewardClaimPopUp"
    }
}
