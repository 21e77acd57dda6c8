import QtQuick
import Engine
import Kit

// One friend request: who sent it, and the buttons that answer it.
Pressable {
    id: row
    objectName: "friendRequest"
    width: parent ? parent.width : 300
    height: 70

    Card { anchors.fill: parent; radius: 14 }
    Avatar { id: avatar; x: 8; y: 7; width: 56 }
    Heading {
        id: name
        objectName: "requesterName"
        x: 72; y: 6
        width: row.width - 72 - 116
        height: 58
        size: 17
        caps: false
        align: Qt.AlignLeft
        wrap: true
    }
    Row {
        id: buttons
        x: row.width - 110
        y: 13
        spacing: 8

        IconButton { id: reject; objectName: "rejectRequest"; tone: "red"; glyph: "close" }
        IconButton { id: accept; objectName: "acceptRequest"; tone: "green"; glyph: "check" }
    }
    Body {
        id: accepted
        objectName: "requestAccepted"
        x: row.width - 118
        width: 110
        height: row.height
        size: 13
        color: Theme.lime
        key: "Request_Accepted"
        visible: false
    }

    Script { id: badge; type: "ProfileImageLevelSetter"; property Item profileImage: avatar.picture; property Item level: avatar.levelLabel }
    Script {
        type: "FriendRequestSetter"
        property QtObject profileImageLevel: badge
        property Item userName: name
        property Item description: accepted
        property Item buttonParent: buttons
        property Item rejectButton: reject
        property Item acceptButton: accept
        property Item profileButton: row
        property string profilePopup: "Prefabs/ZureVodor/Leaderboard/OpponentProfilePanel"
    }
}
