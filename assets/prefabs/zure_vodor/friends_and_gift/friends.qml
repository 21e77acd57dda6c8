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

    // With no friend yet, the page asks for some, between the buttons and the suggestions: on a short screen
    // its picture gives up what the rest needs, and goes when too little of it would be left.
    Panel {
        id: noFriends
        objectName: "noFriendsPanel"
        readonly property real room: suggestions.y - 12 - y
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

            Showcase {
                readonly property real room: noFriends.room - 36 - title.height - text.height
                                             - inviteFromPanel.height - inviteFromNetwork.height
                                             - 4 * column.spacing
                visible: room >= 48
                height: Math.min(120, room)
                picture: "Sprites/Icons/friends"
                tint: Theme.blue
            }
            Heading { id: title; width: parent.width; height: 34; key: "No_Friends_Title"; size: 26; color: Theme.lime }
            Body { id: text; width: parent.width; height: 64; key: "No_Friends_Text" }
            SlantButton {
                id: inviteFromPanel
                objectName: "inviteFriendButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 230
                tone: "green"
                glyph: "share"
                key: "Invite_Friends"
            }
            SlantButton {
                id: inviteFromNetwork
                objectName: "inviteFromNetwork"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 230
                height: 46
                tone: "blue"
                glyph: "person"
                key: "Invite_From_Network"
                textSize: 15
            }
        }

        Script {
            type: "InvitePanelManager"
            property Item inviteHeading: title
            property Item facebookInvite: inviteFromNetwork
            property Item whatsappInvite: inviteFromPanel
        }
    }

    // Along the bottom, two pages: the players whom the server suggests, and those who have looked at this
    // one's profile lately.
    Panel {
        id: suggestions
        objectName: "suggestedFriends"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 8 }
        height: 184
        tint: Theme.navy

        Row {
            id: pages
            x: 10; y: 8
            spacing: 10

            Tab { id: suggestedTab; objectName: "suggestedTab"; width: (suggestions.width - 30) / 2; height: 34; key: "Suggested_Friends_Tab"; checked: true }
            Tab { id: viewersTab; objectName: "viewersTab"; width: (suggestions.width - 30) / 2; height: 34; key: "Profile_Viewers_Tab" }
        }
        Item {
            id: suggestionsPage
            x: 10; y: 46
            width: parent.width - 20
            height: 132

            Flickable {
                id: suggestionStrip
                anchors.fill: parent
                contentWidth: strip.width
                flickableDirection: Flickable.HorizontalFlick
                clip: true

                Row { id: strip; spacing: 8 }
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 20
                spacing: 8
                visible: !suggestionStrip.visible

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "friends"; size: 44; opacity: 0.6 }
                Body { objectName: "noSuggestions"; width: parent.width; height: 44; key: "No_Suggested_Friends" }
            }
            Script {
                type: "FriendSuggestCardManager"
                property string suggestFriendCard: "Prefabs/ZureVodor/FriendsAndGift/SuggestedFriendCard"
                property Item content: strip
                property Item heading: suggestionStrip
            }
        }
        Item {
            id: viewers
            objectName: "profileViewers"
            x: 10; y: 46
            width: parent.width - 20
            height: 132
            visible: false

            Rectangle { id: viewersGround; anchors.fill: parent; radius: 12; color: "#E0E6EB"; opacity: 0.1 }
            Spinner { id: viewersLoading; objectName: "viewersLoading"; anchors.centerIn: parent; visible: false }
            Column {
                id: noViewers
                anchors.centerIn: parent
                width: parent.width - 20
                spacing: 8
                visible: false

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "friends"; size: 44; opacity: 0.6 }
                Body { objectName: "noViewers"; width: parent.width; height: 44; key: "No_Profile_Viewers" }
            }
            Item {
                id: viewersContent
                anchors.fill: parent
                visible: false

                // A guest learns how many have looked, and how to see who.
                Column {
                    id: viewersCount
                    objectName: "viewersCount"
                    anchors.centerIn: parent
                    width: parent.width - 24
                    spacing: 10

                    Body { id: countLine; objectName: "viewersCountText"; width: parent.width; height: 52; color: Theme.text }
                    SlantButton {
                        id: linkAccount
                        objectName: "viewersLinkAccount"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 200
                        height: 44
                        tone: "blue"
                        glyph: "person"
                        key: "Settings_Link_Account"
                    }
                }
                Row {
                    id: viewerCards
                    objectName: "viewerCards"
                    anchors.centerIn: parent
                    spacing: 8
                }
            }
            Script {
                type: "ProfileViewer"
                property Item contentParent: viewersContent
                property Item backgroundImage: viewersGround
                property Item loadingScreen: viewersLoading
                property Item emptyText: noViewers
                property Item hiddenPanel: viewersCount
                property Item countText: countLine
                property Item linkButton: linkAccount
                property Item displayPanel: viewerCards
                property Item cardRow: viewerCards
                property string cardTemplate: "Prefabs/ZureVodor/FriendsAndGift/ProfileViewerCard"
            }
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
        property Item viewersTab: viewersTab
        property Item suggestionsPage: suggestionsPage
        property Item viewersPage: viewers
    }
    Script { type: "GiftsManager" }
}
