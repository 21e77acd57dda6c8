import QtQuick
import Engine
import Kit
import Home

// The skills of the player, or of a ball, or rows that it is given, over their sum. No screen shows it: its
// test does.
Panel {
    id: panel

    objectName: "skillsPanel"
    width: 320
    height: rows.height + 24
    tint: Theme.navy

    Column {
        id: rows
        x: 14
        y: 12
        width: parent.width - 28
        spacing: 8

        SkillList { width: rows.width }
        Row {
            width: rows.width
            height: 24

            Heading { width: parent.width - 60; height: 24; key: "TOTAL_SKILL"; size: 18; align: Qt.AlignLeft }
            Heading { id: total; objectName: "skillsPanelTotal"; width: 60; height: 24; size: 18; color: Theme.lime; align: Qt.AlignRight }
        }
    }

    Script { type: "Skills"; property Item totalAttributesText: total }
    Script { type: "SkillContent" }
}
