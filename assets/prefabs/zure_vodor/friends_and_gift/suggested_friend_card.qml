import QtQuick
import Engine
import Kit

// A player whom the server suggests: tap him for his profile, or ask him to be a friend.
Pressable {
    id: card
    objectName: "suggestedFriend"
    width: 108
    height: 132

    Card { anchors.fill: parent; width: card.width; height: card.height }
    Avatar { id: avatar; anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 54 }
    Heading {
        id: name
        objectName: "friendName"
        // A long name ("Maximilian von Hohenberg") reads on two lines rather than shrunk on one.
        x: 6; y: 63
        width: card.width - 12
        height: 26
        size: 14
        caps: false
        wrap: true
        lineHeight: 0.9
    }
    SlantButton {
        id: add
        objectName: "addSuggestedFriend"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        width: 94
        height: 34
        tone: "green"
        key: "Add_Friend"
        textSize: 12
    }

    Script { id: badge; type: "ProfileImageLevelSetter"; property Item profileImage: avatar.picture; property Item level: avatar.levelLabel }
    Script {
        type: "FriendSuggestedCard"
        property QtObject picture: badge
        property Item userName: name
        property Item profileButton: card
        property Item cardButton: add
        property Item cardButtonText: add.label
        property string profilePopup: "Prefabs/ZureVodor/Leaderboard/OpponentProfilePanel"
    }
}
