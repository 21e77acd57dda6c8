import QtQuick
import Engine
import Kit

// What the level asks for, under its number, until the first shot.
Panel {
    id: objective

    property bool shown: false

    objectName: "levelObjective"
    width: 300
    height: hint.visible ? hint.y + hint.height + 6 : 42
    tint: Qt.alpha(Theme.ink, 0.82)
    opacity: shown ? 1 : 0
    visible: opacity > 0
    scale: shown ? 1 : 0.9

    Behavior on opacity { NumberAnimation { duration: 220 } }
    Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }

    Heading { id: aim; objectName: "objectiveText"; x: 12; y: 7; width: parent.width - 24; height: 28; size: 20; color: Theme.lime }
    // A hint that names both the wind and the wall may take a second line.
    Body {
        id: hint
        objectName: "objectiveHint"
        x: 12
        y: 38
        width: parent.width - 24
        height: implicitWidth > width ? 40 : 22
        size: 15
        color: Theme.text
    }

    Script { type: "LevelObjective"; property Item objectiveText: aim; property Item hintText: hint }
}
