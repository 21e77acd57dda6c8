import QtQuick
import Engine
import Kit

// An empty bag slot: the outline of a bag, waiting for the next win.
Item {
    objectName: "emptyBag"
    anchors.fill: parent

    Sprite {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        width: 54
        height: 54
        fit: true
        sprite: "Sprites/NonRetina/ZureVodor/Home/Bags/BagTypes/1"
        color: Theme.edge
        opacity: 0.35
    }
    Body {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 8 }
        height: 30
        key: "Bag_Slot_Empty"
        size: 13
        color: Theme.textFaint
    }
    Script { type: "FreeSlotBag" }
}
