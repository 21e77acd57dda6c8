import QtQuick
import Engine
import Kit

// The friend requests received: each answered on its own, or all at once.
PopupFrame {
    id: frame
    objectName: "friendRequestPopup"
    key: "Friend_Requests"
    content: [
        Row {
            width: frame.contentWidth
            height: 24
            spacing: 6

            Body { width: parent.width - 40; height: 24; key: "Requests_Waiting"; align: Qt.AlignLeft; size: 14 }
            Heading { id: count; objectName: "requestCount"; width: 34; height: 24; size: 18; color: Theme.lime; text: "0" }
        },
        ScrollList {
            id: list
            objectName: "requestList"
            width: frame.contentWidth
            height: 300
            spacing: 8
            emptyKey: "No_Friend_Requests"
            emptyIcon: "friends"
        },
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            visible: !list.empty

            SlantButton { id: rejectAll; objectName: "rejectAll"; width: 140; height: 48; tone: "red"; key: "Reject_All" }
            SlantButton { id: acceptAll; objectName: "acceptAll"; width: 140; height: 48; tone: "green"; key: "Accept_All" }
        }
    ]

    Script {
        type: "FriendRequestManager"
        property Item count: count
        property string friendRequestPrefab: "Prefabs/ZureVodor/FriendsAndGift/FriendRequest"
        property Item friendRequestContent: list.rows
        property Item friendRequestList: list
        property Item acceptAllButton: acceptAll
        property Item rejectAllButton: rejectAll
        property Item closeButton: frame.closeButton
    }
}
