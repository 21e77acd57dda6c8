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

        SequentialAnimation on scale {
            loops: Animation.Infinite
            running: bag.visible
            NumberAnimation { from: 1; to: 1.08; duration: 450; easing.type: Easing.OutQuad }
            NumberAnimation { from: 1.08; to: 1; duration: 450; easing.type: Easing.InQuad }
            PauseAnimation { duration: 600 }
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
