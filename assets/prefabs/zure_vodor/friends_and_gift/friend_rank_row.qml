import QtQuick
import Engine
import Kit

// A friend among ranked rows: the rank on its plate, picture and level, name and availability, and PLAY.
Item {
    id: row
    objectName: "friendRankRow"

    // Set by code.
    property bool podium

    width: parent ? parent.width : 358
    height: 66

    Item {
        id: body
        anchors.fill: parent

        Rectangle {
            id: ground
            anchors.fill: parent
            radius: 14
            border.width: 2
            border.color: row.podium ? Qt.alpha(Theme.gold, 0.7) : Theme.edge
            gradient: Gradient {
                GradientStop { position: 0; color: row.podium ? "#33489E" : Theme.surface }
                GradientStop { position: 1; color: Theme.navy }
            }
        }
        Sprite {
            id: border
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 52; height: 52
            fit: true
            sprite: "Sprites/NonRetina/ZureVodor/Leaderboard/regular_border"

            Heading { id: rank; objectName: "rank"; anchors { fill: parent; topMargin: row.podium ? 16 : 10; bottomMargin: row.podium ? 4 : 6 } size: text.length > 3 ? 12 : 17; shadow: 0 }
        }
        Avatar { id: avatar; x: 64; anchors.verticalCenter: parent.verticalCenter; width: 46 }
        Label {
            id: name
            objectName: "name"
            x: 120
            y: 9
            width: parent.width - x - play.width - 20
            height: 24
            family: Theme.bodyFont
            weight: Font.Bold
            size: 15
            align: Qt.AlignLeft
            valign: Qt.AlignVCenter
        }
        Row {
            x: 120; y: 36
            spacing: 6

            Rectangle { id: dot; anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 5 }
            Body { id: status; objectName: "status"; width: name.width - 16; height: 20; size: 13; align: Qt.AlignLeft; wrap: false }
        }
        SlantButton {
            id: play
            objectName: "playFriend"
            x: parent.width - width - 10
            anchors.verticalCenter: parent.verticalCenter
            width: 84
            height: 40
            tone: "lime"

            Heading { id: playLabel; anchors { fill: parent; margins: 6 } size: 16; color: play.interactable ? Theme.ink : "#4A5268"; shadow: 0 }
        }
    }

    Script {
        type: "FriendsRankSetter"
        property Item body: body
        property Item background: ground
        property Item rankBorder: border
        property Item rankText: rank
        property Item picture: avatar.picture
        property Item levelText: avatar.levelLabel
        property Item nameText: name
        property Item statusDot: dot
        property Item statusText: status
        property Item challengeButton: play
        property Item challengeLabel: playLabel
    }
}
