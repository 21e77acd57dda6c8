import QtQuick
import QtQuick3D
import Characters
import Engine
import Kit
import Pitch
import World

// A developer's bench for the keeper's dives; see practice/keeper_bench/mocker_keeper_rd.h.
Scene {
    objectName: "KeeperBench"

    // Steps through its values at each tap.
    component Choice: SlantButton {
        property int count
        property int value

        width: 170; height: 40; tone: "blue"
        onTapped: value = (value + 1) % count
    }

    component Marker: Mesh {
        id: marker

        property color color

        scale: Qt.vector3d(0.16, 0.16, 0.16)
        model: "Models/Props"
        part: "Quad"
        materials: Surface { texture: "Textures/Effects/SoftDisc"; color: marker.color; blended: true }
    }

    WorldCamera { position: Qt.vector3d(0, 1.7, -41.5); eulerRotation.x: -11; fieldOfView: 70 }
    TrainingGround {}
    Goal { ball: ball }

    Node {
        id: ball
        objectName: "Ball"
        position: Qt.vector3d(0, 0.128, -42.5)

        Football { position: Qt.vector3d(0, 0, 0) }
        Script { type: "BallRD" }
    }
    Node { id: hitPoint }
    Marker { id: aimMarker; color: Theme.gold }
    Marker { id: contactMarker; color: Theme.red }

    Footballer {
        id: keeper
        eulerRotation.y: 180
        controller: "Animators/KeeperBench"
        wearsGloves: true

        Hair { parent: keeper.hairParent; style: "quiff" }
        Script {
            type: "TestKeeperAnimation"

            property QtObject animator: keeper.animator
            property Node hitPoint: hitPoint
            property Node contactMarker: contactMarker
            property Node ball: ball
        }
    }

    Node {
        z: -52.45

        Node { id: leftPost; x: -3.086 }
        Node { id: rightPost; x: 3.086 }
        Polyline { id: leftThird; width: 0.015; color: "blue" }
        Polyline { id: rightThird; width: 0.015; color: "blue" }
        Polyline { id: lowerThird; width: 0.015; color: "red" }
        Polyline { id: upperThird; width: 0.015; color: "red" }
        Script {
            type: "DrawPostLines"

            property Node leftPost: leftPost
            property Node rightPost: rightPost
            property var verticals: [leftThird, rightThird]
            property var horizontals: [lowerThird, upperThird]
        }
    }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 376; height: 312

        Column {
            x: 12; y: 10; spacing: 7

            Heading { id: regionText; objectName: "Region"; width: 170; height: 24; size: 18 }
            Row {
                spacing: 3

                IconButton { id: left; objectName: "Left"; width: 40; glyph: "back" }
                IconButton { id: right; objectName: "Right"; width: 40; glyph: "next" }
                IconButton { id: down; objectName: "Down"; width: 40; glyph: "minus" }
                IconButton { id: up; objectName: "Up"; width: 40; glyph: "plus" }
            }
            Row {
                Body { width: 100; height: mirror.height; text: "Mirror" }
                ToggleSwitch { id: mirror; objectName: "Mirror" }
            }
            Choice {
                id: verdict
                objectName: "Verdict"
                count: 5; value: 4
                caption: ["Too early", "Too late", "Out", "Wrong way", "Save"][value]
            }
            Choice { id: speed; objectName: "Speed"; count: 6; value: 3 }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            spacing: 12

            SlantButton { id: reset; objectName: "Reset"; width: 160; height: 46; tone: "navy"; caption: "Reset" }
            SlantButton { id: play; objectName: "Play"; width: 160; height: 46; caption: "Play" }
        }

        Rectangle {
            x: 205; y: 26; width: 150; height: 150; radius: 75
            color: Theme.well
            border.color: Theme.edge

            Rectangle {
                id: line
                anchors.centerIn: parent
                color: Theme.lime
                antialiasing: true

                Script { type: "UILineRenderer"; property real thickness: 2 }
            }
            Tap {
                id: knob
                objectName: "Knob"
                anchors.centerIn: parent
                width: 30; height: 30

                Rectangle { anchors.fill: parent; radius: 15; color: Theme.lime }
                Script { type: "SwipeKnob" }
            }
            Script {
                type: "SwipeTest"

                property Item line: line
                property Item knob: knob
                property Item angleText: angle.input
                property QtObject bench: bench
            }
        }
        TextField { id: angle; objectName: "Angle"; x: 225; y: 200; width: 110; height: 40; text: "0" }
    }

    Script {
        id: bench
        type: "MockerKeeperRD"

        property Node keeper: keeper
        property Node ball: ball
        property Node aimMarker: aimMarker
        property Item regionText: regionText
        property Item speedText: speed.label
        property Item playButton: play
        property Item resetButton: reset
        property Item leftButton: left
        property Item rightButton: right
        property Item downButton: down
        property Item upButton: up
        property Item mirrorToggle: mirror
        property Item speedChoice: speed
        property Item saveChoice: verdict
    }
}
