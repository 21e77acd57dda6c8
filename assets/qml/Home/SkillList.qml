import QtQuick
import Engine
import Kit

// Up to four skills, one row each: the name, which pulses when the value changes, the bar and the value.
// SkillAttributes fills the rows in order and hides those it has no skill for.
Column {
    id: list

    spacing: 4

    component SkillRow: Row {
        spacing: 8
        height: 22

        Body {
            width: 104
            height: 22
            size: 13
            align: Qt.AlignLeft
            wrap: false

            Script { type: "BloomUI"; property int bloomState: 1; property bool isRepeating: false; property real scale: 1.15; property real expandRate: 0.6 }
        }
        SegmentBar {
            anchors.verticalCenter: parent.verticalCenter
            width: list.width - 152
            height: 12

            Script { type: "AttributeBarFill" }
        }
        Heading { width: 32; height: 22; size: 16; shadow: 0 }
    }

    SkillRow { objectName: "skillRow0" }
    SkillRow { objectName: "skillRow1" }
    SkillRow { objectName: "skillRow2" }
    SkillRow { objectName: "skillRow3" }

    Script { type: "SkillAttributes" }
}
