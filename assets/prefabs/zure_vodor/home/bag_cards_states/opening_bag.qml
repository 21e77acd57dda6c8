import QtQuick
import Engine
import Kit

// A bag that is unlocking: the time left, and what opening it now costs.
Item {
    objectName: "unlockingBag"
    anchors.fill: parent

    // The time left takes the slot's whole width, which its longer wordings need ("2 Std. 4 Min."); its clock
    // stands by the bag.
    Heading {
        id: remaining
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4; topMargin: 5 }
        height: 16
        size: 14
        caps: false
        color: Theme.lime
        shadow: 0
    }
    Sprite {
        x: 7
        y: 24
        width: 14
        height: 14
        fit: true
        sprite: "Sprites/Glyphs/clock"
        color: Theme.lime
    }
    Sprite {
        id: bag
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
        width: 52
        height: 52
        fit: true

        // Rocks from side to side, on the decorations' beat.
        rotation: visible ? PixelSteps.turn(bag, PixelSteps.swing(PixelSteps.time, -3, 3, 1.8)) : 0
    }
    // Room for two lines, where the word for opening is long ("Открыть").
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 }
        height: 32
        radius: 12
        color: "#6A2FD0"
        border { width: 1.5; color: "#B58CFF" }

        Heading { id: price; anchors { fill: parent; margins: 3 } size: 14; wrap: true; lineHeight: 0.85; caps: false; shadow: 1 }
    }
    Script { type: "UnlockedBag"; property Item bagSprite: bag; property Item gemOpenText: price; property Item remaingTimeText: remaining }
}
