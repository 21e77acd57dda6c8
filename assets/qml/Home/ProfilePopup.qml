import QtQuick
import Engine
import Kit

// Another player's profile: picture and level, name, wealth, the four skills and the career, with the
// buttons to ask him to be a friend or to remove him. `controller` names the behaviour that fills it.
PopupFrame {
    id: frame
    objectName: "opponentProfilePanel"

    required property string controller
    // Shows a record of its own instead of asking the server: for trying the card out.
    property bool testing: false

    // One skill: its name, a bar of its level and the level.
    component SkillRow: Row {
        readonly property alias title: skillTitle
        readonly property alias value: skillValue
        readonly property alias bar: skillBar

        spacing: 8
        height: 24

        Body { id: skillTitle; width: 112; height: 24; size: 13; align: Qt.AlignLeft; wrap: false }
        ProgressBar { id: skillBar; anchors.verticalCenter: parent.verticalCenter; width: frame.contentWidth - 160; height: 16; tint: Theme.orange }
        Heading { id: skillValue; width: 32; height: 24; size: 16; shadow: 0 }
    }

    key: "Player_Profile"
    content: [
        Item {
            width: frame.contentWidth
            height: 470

            Spinner { objectName: "profileLoading"; id: loading; anchors.centerIn: parent }
            Column {
                id: inactive
                objectName: "profileInactive"
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.gap
                visible: false

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "friends"; size: 56; opacity: 0.6 }
                Body { width: parent.width; height: 64; key: "Profile_Inactive" }
            }
            Column {
                id: card
                width: parent.width
                spacing: 6
                visible: false

                Item {
                    width: parent.width
                    height: 80

                    Avatar { id: avatar; width: 76 }
                    Heading {
                        id: name
                        objectName: "profileName"
                        x: 90
                        width: parent.width - x
                        height: 40
                        size: 24
                        caps: false
                        align: Qt.AlignLeft
                    }
                    Row {
                        x: 90; y: 44
                        spacing: 8

                        Well { width: 66; height: 30; Heading { id: medals; anchors { fill: parent; margins: 4 } size: 15; shadow: 0 } }
                        Well { width: 96; height: 30; Heading { id: lifetime; anchors { fill: parent; margins: 4 } size: 15; shadow: 0 } }
                    }
                }
                StatRow { id: balanceRow; key: "Profile_Balance" }
                Row {
                    width: parent.width
                    height: 24

                    Heading { width: parent.width - 60; height: 24; key: "Profile_Skills"; size: 18; align: Qt.AlignLeft }
                    Heading { id: total; objectName: "skillTotal"; width: 60; height: 24; size: 18; color: Theme.lime; align: Qt.AlignRight }
                }
                SkillRow { id: skill0 }
                SkillRow { id: skill1 }
                SkillRow { id: skill2 }
                SkillRow { id: skill3 }
                Heading { width: parent.width; height: 24; key: "Profile_Career"; size: 18 }
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 3
                    spacing: 6

                    StatTile { id: matches; key: "Profile_Matches" }
                    StatTile { id: ratio; key: "Profile_Win_Ratio" }
                    StatTile { id: streak; key: "Profile_Win_Streak" }
                    StatTile { id: wins; key: "Profile_Matches_Won" }
                    StatTile { id: coinsWon; key: "Profile_Coins_Won" }
                    StatTile { id: level; key: "Profile_Highest_Level" }
                }
                Script {
                    id: setter
                    type: "LeaderboardProfileSetter"
                    property QtObject badge: badge
                    property Item userName: name
                    property Item medals: medals
                    property Item totalCoins: lifetime
                    property Item currentCoins: balanceRow.label
                    property var skillTitles: [skill0.title, skill1.title, skill2.title, skill3.title]
                    property var skillValues: [skill0.value, skill1.value, skill2.value, skill3.value]
                    property var skillBars: [skill0.bar, skill1.bar, skill2.bar, skill3.bar]
                    property Item skillTotal: total
                    property var career: [matches.label, ratio.label, streak.label, wins.label, coinsWon.label, level.label]
                    property Item friendButton: friend
                    property Item friendLabel: friend.label
                }
            }
        },
        Row {
            id: actions
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            visible: false

            SlantButton {
                id: friend
                objectName: "profileFriendButton"
                width: remove.visible ? 130 : 200
                height: 48
                tone: interactable ? "green" : "navy"
                key: "Add_Friend"
                visible: false
            }
            SlantButton {
                id: remove
                objectName: "removeFriend"
                width: friend.visible ? 158 : 220
                height: 48
                tone: "red"
                key: "Remove_Friend"
                visible: false
            }
        }
    ]

    Script { id: badge; type: "ProfileImageLevelSetter"; property Item profileImage: avatar.picture; property Item level: avatar.levelLabel }
    Script {
        type: frame.controller
        property QtObject leaderboardProfileSetter: setter
        property Item card: card
        property Item loadingScreen: loading
        property Item profileInactiveText: inactive
        property Item closeButton: frame.closeButton
        property Item actionButtons: actions
        property Item removeButton: remove
        property bool testing: frame.testing
    }
}
