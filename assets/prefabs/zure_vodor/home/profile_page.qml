import QtQuick
import Engine
import Kit
import Home

// The player's own profile: picture, name and wealth, then the career.
Column {
    id: page
    objectName: "profilePage"
    width: parent ? parent.width : 300
    spacing: 10
    readonly property real contentWidth: width

    Column {
        width: page.contentWidth
        spacing: 6

        Item {
            width: parent.width
            height: 96

            Avatar { id: avatar; width: 84 }
            Heading {
                id: name
                x: 106
                width: parent.width - x - 52
                height: 84
                size: 30
                caps: false
                align: Qt.AlignLeft
            }
            IconButton {
                id: editButton
                objectName: "editUserDetailsButton"
                x: parent.width - width
                y: 20
                tone: "blue"
                glyph: "edit"
            }
        }
        StatRow { id: medalsRow; objectName: "medalsRow"; key: "Profile_Medals" }
        StatRow { id: lifetimeRow; objectName: "lifetimeRow"; key: "Profile_Lifetime_Coins" }
        StatRow { id: balanceRow; objectName: "balanceRow"; key: "Profile_Balance" }
        Entrance {}
        Script {
            id: info
            type: "ProfileInfo"
            property Item profile: avatar.picture
            property Item playerName: name
            property Item playerLevel: avatar.levelLabel
            property Item medals: medalsRow.label
            property Item lifetimeCoins: lifetimeRow.label
            property Item balance: balanceRow.label
            property Item editUserDetailsButton: editButton
            property string changeProfilePanel: "Prefabs/ZureVodor/Home/ChangeProfileImageNamePanel"
        }
    }
    // The four skills, each the player's level and the ball's bonus, and their sum.
    Column {
        width: page.contentWidth
        spacing: 4

        component SkillRow: Row {
            readonly property alias title: title
            readonly property alias value: value
            readonly property alias bar: fill

            spacing: 8
            height: 22

            Body { id: title; width: 104; height: 22; size: 13; align: Qt.AlignLeft; wrap: false }
            SegmentBar {
                anchors.verticalCenter: parent.verticalCenter
                width: page.contentWidth - 152
                height: 12

                Script { id: fill; type: "AttributeBarFill" }
            }
            Heading { id: value; width: 32; height: 22; size: 16; shadow: 0 }
        }

        Row {
            width: parent.width
            height: 24

            Heading { width: parent.width - 60; height: 24; key: "Profile_Skills"; size: 20; align: Qt.AlignLeft }
            Heading { id: rating; objectName: "overallRating"; width: 60; height: 24; size: 20; color: Theme.lime; align: Qt.AlignRight }
        }
        SkillRow { id: power }
        SkillRow { id: accuracy }
        SkillRow { id: curve }
        SkillRow { id: goalkeeping }

        Script {
            type: "Skills"
            property var titles: [power.title, accuracy.title, curve.title, goalkeeping.title]
            property var values: [power.value, accuracy.value, curve.value, goalkeeping.value]
            property var bars: [power.bar, accuracy.bar, curve.bar, goalkeeping.bar]
            property Item totalAttributesText: rating
        }
    }
    Heading { width: page.contentWidth; height: 22; key: "Profile_Career"; size: 20 }
    Grid {
        columns: 3
        spacing: 6

        StatTile { id: matches; key: "Profile_Matches" }
        StatTile { id: ratio; objectName: "winRatio"; key: "Profile_Win_Ratio" }
        StatTile { id: streak; key: "Profile_Win_Streak" }
        StatTile { id: wins; key: "Profile_Matches_Won" }
        StatTile { id: coinsWon; objectName: "coinsWon"; key: "Profile_Coins_Won" }
        StatTile { id: level; key: "Profile_Highest_Level" }
        Entrance {}
        Script {
            id: stats
            type: "ProfileStats"
            property Item totalMatches: matches.label
            property Item winRatio: ratio.label
            property Item winStreak: streak.label
            property Item matchesWon: wins.label
            property Item totalCoinsWon: coinsWon.label
            property Item highestLevel: level.label
        }
    }

    Script { type: "Profile"; property QtObject playerProfile: info; property QtObject career: stats }
}
