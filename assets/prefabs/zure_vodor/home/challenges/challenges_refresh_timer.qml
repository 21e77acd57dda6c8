import QtQuick
import Engine
import Kit

// The row between the achievements and the daily challenges: when the daily ones are replaced.
Item {
    property alias timeLeft: time.text

    width: parent ? parent.width : 358
    height: 34

    Rectangle { anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter } height: 2; color: Theme.edge; opacity: 0.6 }
    Well {
        anchors.centerIn: parent
        width: Math.min(parent.width, heading.implicitWidth + time.implicitWidth + 44)
        height: 30
        radius: 15

        Row {
            anchors.centerIn: parent
            spacing: 8
            Heading { id: heading; height: 24; key: "Challenges_New_In"; size: 13; color: Theme.textSoft; shadow: 0 }
            Heading { id: time; objectName: "resetTime"; height: 24; size: 14; color: Theme.lime; shadow: 0; caps: false }
        }
    }
}
