import QtQuick
import Kit

// Steps the level of one attribute.
Item {
    property alias title: title.text
    property int firstLevel: 2
    readonly property var parts: ({ label: level, down: down, up: up, firstLevel: firstLevel })

    width: parent.width
    height: 38

    Heading { id: title; width: 140; height: parent.height; size: 17; align: Qt.AlignLeft }
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }

        IconButton { id: down; objectName: "Down"; width: 36; glyph: "minus" }
        Body { id: level; objectName: "Level"; width: 92; height: 36; wrap: false }
        IconButton { id: up; objectName: "Up"; width: 36; glyph: "plus" }
    }
}
