import QtQuick
import Engine
import Kit

// What one player says. Place it where its tail should point: it hangs down from there, to the right for the
// local player and to the left for his opponent.
Item {
    id: root

    property bool opponent: false

    Script {
        type: "SpeechBubbleSetter"

        property int bubbleType: root.opponent ? 1 : 0
        property Item bubble: balloon
        property Item text: phrase
        property Item emoji: face
    }

    Sprite {
        id: balloon
        objectName: "balloon"
        x: root.opponent ? 20 - width : -20
        width: phrase.visible ? Math.max(64, phrase.width + 28) : 68
        height: phrase.visible ? Math.max(56, phrase.height + 32) : 76
        transformOrigin: root.opponent ? Item.TopRight : Item.TopLeft
        visible: false
        slice: 27

        Heading {
            id: phrase
            anchors { centerIn: parent; verticalCenterOffset: 4 }
            visible: false
            size: 17
            caps: false
            color: Theme.ink
            shadow: 0
        }
        Sprite { id: face; anchors { centerIn: parent; verticalCenterOffset: 4 } width: 50; height: 50; visible: false }
    }
}
