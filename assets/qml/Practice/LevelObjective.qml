import QtQuick
import Engine
import Kit

// What the level asks for, under its number, until the first shot.
Panel {
    id: objective

    property bool shown: false

    objectName: "levelObjective"
    width: 300
    height: hint.visible ? 66 : 42
    tint: Qt.alpha(Theme.ink, 0.82)
    opacity: shown ? 1 : 0
    visible: opacity > 0
    scale: shown ? 1 : 0.9

    Behavior on opacity { NumberAnimation { duration: 220 } }
    Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }

    Heading { id: aim; objectName: "objectiveText"; x: 12; y: 7; width: parent.width - 24; height: 28; size: 20; color: Theme.lime }
    Body { id: hint; objectName: "objectiveHint"; x: 12; y: 38; width: parent.width - 24; height: 22; size: 15; color: Theme.text }

    Script { type: "LevelObjective"; property Item objectiveText: aim; property Item hintText: hint }
}
