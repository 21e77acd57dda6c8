import QtQuick
import Engine
import Kit

// A bag that is ready: one tap opens it.
Item {
    objectName: "readyBag"
    anchors.fill: parent

    Heading {
        id: tier
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 5 }
        height: 16
        size: 13
        color: Theme.lime
    }
    Sprite {
        id: bag
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
        width: 62
        height: 62
        fit: true

        // Swells and settles every 1.5 seconds, on the decorations' beat.
        scale: visible ? PixelSteps.grow(bag, swell(PixelSteps.time % 1.5)) : 1
        function swell(t) {
            if (t < 0.45) { const x = t / 0.45; return 1 + 0.08 * (1 - (1 - x) * (1 - x)) }
            if (t < 0.9) { const x = (t - 0.45) / 0.45; return 1.08 - 0.08 * x * x }
            return 1
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: 24
        radius: 12
        color: Theme.lime

        Heading { anchors { fill: parent; margins: 3 } key: "Bag_Ready"; size: 15; color: Theme.ink; shadow: 0 }
    }
    Script { type: "ReadyBag"; property Item bagSprite: bag; property Item tierText: tier }
}
