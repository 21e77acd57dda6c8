import QtQuick
import Engine
import Kit

// One player's row of a board: the rank on its plate, picture and level, name, score, prize and add-friend.
// A pinned copy of the player's own row slides in from the edge it stands at (`edge` -1 top, 1 bottom).
Item {
    id: row

    // Set by code.
    property bool own
    property bool podium
    property bool entered: pinned
    property bool shown
    property bool sent
    // A pinned copy stays out of the list's layout.
    property bool pinned
    property int edge: 0

    width: parent ? parent.width : 358
    height: 66
    opacity: pinned ? (shown ? 1 : 0) : 1
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: 180 } }

    Tap {
        id: body
        objectName: "row"
        width: parent.width
        height: parent.height
        x: row.entered ? 0 : width * 0.35
        y: row.pinned && !row.shown ? row.edge * 24 : 0
        opacity: row.entered ? 1 : 0

        Behavior on x { NumberAnimation { duration: 320; easing.type: Easing.OutBack } }
        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 260 } }

        // The ground: the player's own row stands out in white, the podium in its metal.
        Rectangle {
            id: ground
            anchors.fill: parent
            radius: 14
            border.width: row.own ? 3 : 2
            border.color: row.own ? Theme.lime : row.podium ? Qt.alpha(Theme.gold, 0.7) : Theme.edge
            gradient: Gradient {
                GradientStop { position: 0; color: row.own ? "#FFFFFF" : row.podium ? "#33489E" : Theme.surface }
                GradientStop { position: 1; color: row.own ? "#DCE6FA" : Theme.navy }
            }
        }
        Rectangle {
            visible: row.pinned
            anchors { fill: parent; margins: -4 }
            z: -1
            radius: 18
            color: Qt.alpha(Theme.ink, 0.7)
        }

        Sprite {
            id: border
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 52; height: 52
            fit: true
            sprite: "Sprites/NonRetina/ZureVodor/Leaderboard/regular_border"

            Heading { id: rank; objectName: "rank"; anchors { fill: parent; topMargin: row.podium ? 16 : 10; bottomMargin: row.podium ? 4 : 6 } size: text.length > 3 ? 12 : 17; shadow: 0; outline: row.podium ? 1.5 : 0; outlineColor: Theme.ink }
        }
        Avatar {
            id: avatar
            x: 64
            anchors.verticalCenter: parent.verticalCenter
            width: 46
            tint: row.own ? Theme.blue : Theme.lime
        }
        // The name has the width up to the friend button, and a second line for a long one ("Aleksandra
        // Wiśniewska"), so that it reads on a narrow phone; the prize stands below it, at the end of the
        // score's line.
        Label {
            id: name
            objectName: "name"
            x: 120
            y: 5
            width: parent.width - x - (friend.visible ? friend.width + 14 : 10)
            height: 30
            family: Theme.bodyFont
            weight: Font.Bold
            size: 15
            wrap: true
            lineHeight: 0.95
            align: Qt.AlignLeft
            valign: Qt.AlignVCenter
        }
        Label {
            id: score
            objectName: "score"
            x: 120
            y: 37
            width: name.width - (prize.visible ? prize.width + 4 : 0)
            height: 22
            family: Theme.displayFont
            weight: Font.ExtraBold
            size: 15
            align: Qt.AlignLeft
            valign: Qt.AlignVCenter
        }
        // Under the name, at the end of the score's line.
        Sprite {
            id: prize
            objectName: "prize"
            x: name.x + name.width - width
            y: 35
            width: 30; height: 30
            fit: true
            visible: false
        }
        SlantButton {
            id: friend
            objectName: "addFriend"
            x: parent.width - width - 10
            anchors.verticalCenter: parent.verticalCenter
            // Room for the longest of its words, such as "Hinzufügen" and "Отправлено", at a legible size.
            width: 104
            height: 34
            tone: row.sent ? "navy" : "green"
            visible: false
            textSize: 12
        }
    }

    Script {
        type: "Leaderboard::LeaderboardRankSetter"
        property Item body: body
        property Item background: ground
        property Item rankBorder: border
        property Item rankText: rank
        property Item picture: avatar.picture
        property Item levelText: avatar.levelLabel
        property Item nameText: name
        property Item button: body
        property Item xpText: score
        property Item friendButton: friend
        property Item friendLabel: friend.label
        property Item rewardIcon: prize
    }
}
