import QtQuick
import Engine
import Kit
import Home

// The Friends tab: invite and requests over the list of friends, online ones first.
TabScreen {
    id: page
    objectName: "friendsScreen"
    entrances: [barEntrance]

    ScreenHeader { id: header; y: 6; canGoBack: false; key: "Friends_Title" }

    Row {
        id: bar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 66
        spacing: 14

        SlantButton {
            id: invite
            objectName: "inviteFriends"
            width: 168
            height: 50
            tone: "green"
            glyph: "share"
            key: "Invite_Friends"
        }
        SlantButton {
            id: requests
            objectName: "requestButton"
            width: 168
            height: 50
            tone: "blue"
            glyph: "person"
            key: "Friend_Requests"

            Badge {
                id: badge
                objectName: "requestBadge"
                x: parent.width - width + 4
                y: -8
                visible: false
            }
        }
        Entrance { id: barEntrance; offset: Qt.point(0, -20) }
    }

    Heading {
        id: allFriends
        objectName: "allFriendsText"
        x: Theme.margin + 4
        y: 128
        width: parent.width - 2 * Theme.margin
        height: 30
        size: 20
        align: Qt.AlignLeft
        visible: false
    }

    Item {
        id: content
        anchors { fill: parent; topMargin: 164; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: suggestions.visible ? suggestions.height + 16 : 8 }

        ScrollList {
            id: list
            objectName: "friendsList"
            anchors.fill: parent
            spacing: 10
            loading: true
            emptyKey: "Friends_List_Empty"
            emptyIcon: "friends"
        }
    }

    // With no friend yet, the page asks for some.
    Panel {
        id: noFriends
        objectName: "noFriendsPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: parent.width - 2 * Theme.margin
        height: column.height + 36
        visible: false

        Column {
            id: column
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 10

            Showcase { height: 150; picture: "Sprites/Icons/friends"; tint: Theme.blue }
            Heading { width: parent.width; height: 34; key: "No_Friends_Title"; size: 26; color: Theme.lime }
            Body { width: parent.width; height: 64; key: "No_Friends_Text" }
            SlantButton {
                id: inviteFromPanel
                objectName: "inviteFriendButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 230
                tone: "green"
                glyph: "share"
                key: "Invite_Friends"
            }
        }
    }

    // Players whom the server suggests, in a row along the bottom.
    Panel {
        id: suggestions
        objectName: "suggestedFriends"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 8 }
        height: 176
        tint: Theme.navy

        Heading { x: 14; y: 6; width: parent.width - 28; height: 26; key: "Suggested_Friends"; size: 17; align: Qt.AlignLeft }
        Flickable {
            x: 10; y: 36
            width: parent.width - 20
            height: 132
            contentWidth: strip.width
            flickableDirection: Flickable.HorizontalFlick
            clip: true

            Row { id: strip; spacing: 8 }
        }
        Script {
            type: "FriendSuggestCardManager"
            property string suggestFriendCard: "Prefabs/ZureVodor/FriendsAndGift/SuggestedFriendCard"
            property Item content: strip
            property Item heading: suggestions
        }
    }

    Script {
        type: "FriendsManager"
        property Item friendCardTransform: list.rows
        property Item list: list
        property Item content: content
        property Item inviteFriendsPopup: noFriends
        property Item inviteFriendButton: inviteFromPanel
        property Item allFriendsText: allFriends
        property Item friendListCount: allFriends
        property Item inviteFriends: invite
        property Item requestButton: requests
        property Item requestBadge: badge
        property Item requestBadgeText: badge.label
        property string cardTemplate: "Prefabs/ZureVodor/FriendsAndGift/FriendCard"
        property string requestPopup: "Prefabs/ZureVodor/FriendsAndGift/FriendRequestPopup"
    }
    Script { type: "GiftsManager" }
}
