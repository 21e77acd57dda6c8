import QtQuick
import Engine
import Kit

// One friend: picture and level, name and availability, PLAY to challenge him and the gift button.
Pressable {
    id: row
    objectName: "friendCard"
    width: parent ? parent.width : 358
    height: 84

    Card { anchors.fill: parent; radius: 16 }

    Avatar { id: avatar; x: 10; y: 8; width: 68 }
    Heading {
        id: name
        objectName: "friendName"
        x: 88; y: 8
        // Ends short of the PLAY button's face, which leans out beside its second line.
        width: row.width - 88 - 176 - 6 - Theme.slant * play.height / 2
        // A long name ("Aleksandra Wiśniewska") reads larger on two lines than shrunk on one.
        height: 36
        size: 19
        caps: false
        align: Qt.AlignLeft
        wrap: true
        lineHeight: 0.95
    }
    Row {
        x: 88; y: 46
        spacing: 6

        Rectangle { id: dot; anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 5; color: Theme.green }
        Body {
            id: status
            objectName: "friendStatus"
            // Ends where the PLAY button's face, leaning out at its foot, begins.
            width: row.width - 88 - 176 - 16 - Theme.slant * play.height / 2
            height: 20
            size: 13
            align: Qt.AlignLeft
            wrap: false
        }
    }
    SlantButton {
        id: play
        objectName: "playFriend"
        x: row.width - 176
        y: 17
        width: 96
        height: 50
        tone: "lime"

        Heading { id: playLabel; anchors { fill: parent; margins: 8 } size: 18; color: play.interactable ? Theme.ink : "#4A5268"; shadow: 0 }
        Heading { id: timer; objectName: "challengeTimer"; anchors { fill: parent; margins: 8 } size: 18; caps: false; color: Theme.textSoft; shadow: 0; visible: false }
    }
    SlantButton {
        id: gift
        objectName: "giftButton"
        x: row.width - 72
        y: 17
        width: 62
        height: 50
        tone: "green"

        Sprite { id: giftIcon; objectName: "giftIcon"; anchors.centerIn: parent; width: 30; height: 30; fit: true; sprite: "Sprites/Icons/gift" }
        Heading { id: claim; anchors { fill: parent; margins: 6 } key: "Claim_Gift"; size: 13; visible: false }
    }

    Script { id: badge; type: "ProfileImageLevelSetter"; property Item profileImage: avatar.picture; property Item level: avatar.levelLabel }
    Script {
        type: "FriendCard"
        property Item userNameText: name
        property Item challengeButton: play
        property Item challengeLabel: playLabel
        property Item timerText: timer
        property Item cardButton: row
        property QtObject fpiSetter: badge
        property Item statusDot: dot
        property Item statusText: status
        property Item giftButton: gift
        property Item giftIcon: giftIcon
        property Item giftClaimText: claim
        property string profilePopup: "Prefabs/ZureVodor/Leaderboard/OpponentProfilePanel"
    }
}
