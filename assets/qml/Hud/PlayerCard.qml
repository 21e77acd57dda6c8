import QtQuick
import Engine
import Kit

// One half of the scoreboard. It is laid out for the local player, and mirrored for his opponent.
Item {
    id: card

    property bool opponent: false
    // See TimerMaskController.
    property Item hurryGlow: null
    readonly property color tint: opponent ? Theme.red : Theme.blue

    LayoutMirroring.enabled: opponent
    LayoutMirroring.childrenInherit: true
    height: 62

    Script {
        type: "ScoreCard"

        property Item profile: avatar.picture
        property Item name: nameLabel
        property Item count: goals
        property Item goalTally: tally
        property list<Item> tallyDots: tally.children
        property Item twoInARow: streak
        property list<Item> streakDots: [firstOfTwo, secondOfTwo]
        property Item streakMarker: link
        property var timer: clock
    }
    Script {
        id: clock
        type: "TimerMaskController"

        property Item timerImage: avatar.ring
        property Item secondsText: seconds
        property Item hurryGlow: card.hurryGlow
        property color calmColor: Theme.lime
        property color hurryColor: Theme.gold
        property color lateColor: Theme.red
    }

    Panel {
        anchors { fill: parent; leftMargin: 30; topMargin: 6; bottomMargin: 6 }
        radius: 8
        tint: Theme.navy

        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 3; color: card.tint }
    }
    Avatar {
        id: avatar
        anchors.left: parent.left
        width: card.height
        showLevel: false
        ring.fillAmount: 0
        ring.objectName: "timer"

        // The seconds left of the turn, big enough to read from the corner of the eye.
        Heading {
            id: seconds
            objectName: "seconds"
            anchors.centerIn: parent
            width: parent.width - 12
            height: 36
            visible: false
            size: 34
            weight: Font.Black
            outline: 3
            outlineColor: Theme.ink
            shadow: 3
        }

        // Marks the striker.
        Icon {
            anchors { left: parent.left; bottom: parent.bottom; margins: -2 }
            visible: avatar.ring.fillAmount > 0
            name: "ball"
            size: 22
        }
    }
    Heading {
        id: nameLabel
        objectName: "name"
        anchors { left: avatar.right; leftMargin: 4 }
        y: 11
        width: tally.width
        height: 18
        size: 15
        caps: false
        align: card.opponent ? Qt.AlignRight : Qt.AlignLeft
    }
    Row {
        id: tally
        objectName: "tally"
        x: nameLabel.x
        y: 31
        spacing: 2
        // Undoes the mirror: shots are read from the left on both sides.
        layoutDirection: card.opponent ? Qt.RightToLeft : Qt.LeftToRight

        ResultDot {}
        ResultDot {}
        ResultDot {}
        ResultDot {}
        ResultDot {}
    }
    Row {
        id: streak
        objectName: "streak"
        anchors.left: nameLabel.left
        y: 30

        ResultDot { id: firstOfTwo; width: 19 }
        Rectangle { id: link; y: 7; width: 20; height: 5 }
        ResultDot { id: secondOfTwo; width: 19 }
    }
    Rectangle {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 31
        height: 56
        visible: goals.visible
        radius: 7
        border { width: 2; color: Theme.ink }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(card.tint, 1.15) }
            GradientStop { position: 1; color: Qt.darker(card.tint, 1.5) }
        }
    }
    Heading {
        id: goals
        objectName: "goals"
        anchors { right: parent.right; rightMargin: 3; verticalCenter: parent.verticalCenter }
        width: 25
        height: 40
        size: 32
    }
}
