import QtQuick
import Engine
import Kit
import Match
import Pitch
import Simulation

// For developers: shoot, then keep goal against your own shot, with the tuning at hand.
MatchScene {
    mode: MatchScene.Simulation

    TrainingGround {}
    Item {
        Script { type: "AudioManager"; property var staticSounds: ["PracticeAmbience"]; property var preLoadedSounds: [] }
    }
    TurnOverlay { id: turnOverlay }
    IconButton {
        id: toggle
        objectName: "Tuning"
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        checkable: true
        glyph: checked ? "close" : "gear"
    }
    Panel {
        anchors { top: toggle.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: 366
        height: rows.height + 24
        // It stays active while it is out of sight, so that its rows keep working.
        opacity: toggle.checked ? 0.96 : 0
        enabled: toggle.checked

        MouseArea { anchors.fill: parent }
        Column {
            id: rows
            anchors.centerIn: parent
            width: parent.width - 28
            spacing: 3

            LevelRow { id: powerRow; objectName: "Power"; title: "Power" }
            LevelRow { id: curveRow; objectName: "Curve"; title: "Curve" }
            LevelRow { id: accuracyRow; objectName: "Accuracy"; title: "Accuracy" }
            LevelRow { id: keepingRow; objectName: "GoalKeeping"; title: "Goalkeeping"; firstLevel: 1 }
            Item {
                width: parent.width
                height: 44

                Heading { width: 140; height: parent.height; size: 17; align: Qt.AlignLeft; text: "Kick" }
                SlantButton { id: kick; objectName: "Anim"; anchors.right: parent.right; y: 4; width: 162; height: 36; tone: "blue"; caption: "0" }
            }
            SliderRow { objectName: "DxClamp"; title: "Largest bend" }
            SliderRow { objectName: "CurveMultiplier"; title: "Curve multiplier"; to: 5 }
            SliderRow { objectName: "MinCurvePoint"; title: "Min curve point" }
            SliderRow { objectName: "MidCurvePoint"; title: "Mid curve point" }
            SliderRow { objectName: "MaxCurvePoint"; title: "Max curve point" }
            SliderRow { objectName: "StartCurveValue"; title: "Start curve" }
            SliderRow { objectName: "MidCurveValue"; title: "Mid curve" }
            SliderRow { objectName: "EndCurveValue"; title: "End curve" }
            Row {
                height: 30

                Body { width: 116; height: 30; align: Qt.AlignLeft; text: "Ball speed, m/s" }
                Body { id: speed; width: 56; height: 30; align: Qt.AlignLeft; color: Theme.lime; text: "-" }
                Body { id: result; objectName: "Result"; width: rows.width - 172; height: 30; align: Qt.AlignRight; color: Theme.lime }
            }
            Body { id: details; width: parent.width; height: 38; size: 13; align: Qt.AlignLeft }
        }
    }
    Script {
        type: "SimulationManager"
        // After the pitch and the panel's rows.
        order: 10

        property Item overlay: turnOverlay
        property Item ballSpeed: speed
        property Item angleDetails: result
        property Item mainDetailText: details
        property Item animText: kick.label
        property Item animButton: kick
        property var power: powerRow.parts
        property var curve: curveRow.parts
        property var accuracy: accuracyRow.parts
        property var goalKeeping: keepingRow.parts
    }
}
