import QtQuick
import Engine
import Kit

// One outfit item. One not owned yet is unlocked by watching an ad; a dot marks one not looked at yet.
Pressable {
    id: tile

    property alias picture: picture.sprite
    property bool focused
    property bool locked
    property bool fresh

    width: 84
    height: 92

    Card { anchors.fill: parent; selected: tile.focused }
    Sprite { id: picture; anchors { fill: parent; margins: 8 } fit: true }
    Rectangle {
        objectName: "adLayer"
        anchors.fill: parent
        radius: 14
        visible: tile.locked
        color: Qt.alpha(Theme.ink, 0.55)

        Glyph { anchors { right: parent.right; bottom: parent.bottom; margins: 6 } name: "video"; size: 26 }
    }
    Rectangle {
        objectName: "newDot"
        anchors { right: parent.right; top: parent.top; margins: 6 }
        width: 14; height: 14; radius: 7
        visible: tile.fresh
        color: Theme.red
        border { width: 2; color: Theme.text }
    }
}
