import QtQuick
import Engine
import Kit
import Customise

// The player's four attributes, each with the equipped ball's part added, and their sum. PlayerStats fills
// it whenever it is shown.
Panel {
    id: stats

    objectName: "playerStats"
    width: 320
    height: rows.height + 24
    tint: Theme.navy

    Column {
        id: rows
        x: 14
        y: 12
        width: parent.width - 28
        spacing: 8

        Well {
            width: parent.width
            height: 40

            Heading { x: 12; width: parent.width - 80; height: parent.height; key: "TOTAL_SKILL"; size: 16; align: Qt.AlignLeft; shadow: 0 }
            Heading { id: total; objectName: "playerStatsTotal"; x: parent.width - width - 12; width: 56; height: parent.height; size: 22; align: Qt.AlignRight; shadow: 0; color: Theme.lime }
        }
        AttributeRow { id: power; objectName: "statsPower"; attribute: "power"; reserve: 0; visible: true }
        AttributeRow { id: accuracy; objectName: "statsAccuracy"; attribute: "accuracy"; reserve: 0; visible: true }
        AttributeRow { id: curve; objectName: "statsCurve"; attribute: "curve"; reserve: 0; visible: true }
        AttributeRow { id: goalkeeping; objectName: "statsGoalkeeping"; attribute: "goalkeeping"; reserve: 0; visible: true }
    }

    Script {
        type: "PlayerStats"
        property Item totalCountText: total
        property Item power: power
        property Item accuracy: accuracy
        property Item curve: curve
        property Item goalkeeping: goalkeeping
    }
}
