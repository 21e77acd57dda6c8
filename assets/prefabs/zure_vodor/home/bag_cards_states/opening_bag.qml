import QtQuick
import Engine
import Kit

// A bag that is unlocking: the time left, and what opening it now costs.
Item {
    objectName: "unlockingBag"
    anchors.fill: parent

    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 5 }
        height: 18

        Row {
            anchors.centerIn: parent
            spacing: 3

            Sprite {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                fit: true
                sprite: "Sprites/Glyphs/clock"
                color: Theme.lime
            }
            Heading { id: remaining; width: Math.min(implicitWidth, 62); height: 16; size: 14; caps: false; color: Theme.lime; shadow: 0 }
        }
    }
    Sprite {
        id: bag
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
        width: 56
        height: 56
        fit: true

        // Rocks from side to side, on the decorations' beat.
        rotation: visible ? PixelSteps.turn(bag, PixelSteps.swing(PixelSteps.time, -3, 3, 1.8)) : 0
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: 24
        radius: 12
        color: "#6A2FD0"
        border { width: 1.5; color: "#B58CFF" }

        Heading { id: price; anchors { fill: parent; margins: 3 } size: 14; caps: false; shadow: 1 }
    }
    Script { type: "UnlockedBag"; property Item bagSprite: bag; property Item gemOpenText: price; property Item remaingTimeText: remaining }
}
