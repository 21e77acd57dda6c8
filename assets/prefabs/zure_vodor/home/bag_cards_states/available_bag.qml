import QtQuick
import Engine
import Kit

// A locked bag: its tier, and how long it takes to unlock once started.
Item {
    objectName: "lockedBag"
    anchors.fill: parent

    Heading {
        id: tier
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 5 }
        height: 16
        size: 13
        color: Theme.textSoft
    }
    Sprite {
        id: bag
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
        width: 60
        height: 60
        fit: true
    }
    Well {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: 24
        radius: 12

        Row {
            anchors.centerIn: parent
            spacing: 4

            Sprite {
                anchors.verticalCenter: parent.verticalCenter
                width: 13
                height: 13
                fit: true
                sprite: "Sprites/Glyphs/lock"
                color: Theme.gold
            }
            Heading { id: time; width: implicitWidth; height: 18; size: 15; caps: false; shadow: 0 }
        }
    }
    Script { type: "LockedBag"; property Item bagSprite: bag; property Item tierText: tier; property Item timeToUnlock: time }
}
