import QtQuick
import Engine
import Kit

// Steps the keeper along his line.
Item {
    objectName: "MoverBar"
    width: 280
    height: 48

    Well {
        id: groove
        anchors.centerIn: parent
        width: parent.width - 136
        height: 12
        radius: height / 2
    }
    Rectangle {
        id: knob
        anchors.centerIn: parent
        width: 26
        height: width
        radius: width / 2
        color: Theme.lime
        border { width: 3; color: Theme.ink }
    }
    IconButton { id: toLeft; objectName: "Left"; width: 48; glyph: "back" }
    IconButton { id: toRight; objectName: "Right"; anchors.right: parent.right; width: 48; glyph: "next" }
    Script {
        type: "KeeperMoverBar"

        property Item track: groove
        property Item slider: knob
        property Item leftButton: toLeft
        property Item rightButton: toRight
    }
}
