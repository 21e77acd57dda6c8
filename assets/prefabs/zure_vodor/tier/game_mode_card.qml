import QtQuick
import Engine
import Kit

// One game mode, with its tick and the way to its rules.
Item {
    id: card

    property int mode

    objectName: "mode" + mode
    width: 358
    height: 172
    transform: Translate {
        NumberAnimation on x { from: 160 + 120 * card.mode; to: 0; duration: 320 + 80 * card.mode; easing.type: Easing.OutBack }
    }

    Rectangle { anchors { fill: parent; margins: -3; bottomMargin: -7 } radius: 23; color: Theme.ink }
    Sprite { id: ground; anchors.fill: parent; radius: 20 }
    Rectangle {
        anchors.fill: parent
        radius: 20
        color: tick.visible ? "transparent" : Qt.alpha(Theme.ink, 0.4)
        border { width: 3; color: tick.visible ? Theme.lime : Theme.edge }
    }
    Sprite { id: icon; x: 12; y: 26; width: 120; height: 120; Script { type: "FloatAnim"; property real yDelta: 2; property real rate: 2 } }
    Heading { id: title; x: 142; y: 16; width: 200; height: 38; size: 30; italic: true; align: Qt.AlignLeft }
    Body { id: description; x: 142; y: 54; width: 200; height: 48; color: Theme.text; align: Qt.AlignLeft; valign: Qt.AlignTop }
    SlantButton { id: info; objectName: "infoButton"; x: 142; y: 114; width: 124; height: 42; tone: "navy"; glyph: "info"; key: "Rules" }
    Pressable {
        id: check
        objectName: "checkButton"
        x: 292
        y: 108
        width: 50
        height: 50

        Well { anchors.fill: parent; border.width: 2.5 }
        Rectangle {
            id: tick
            objectName: "tick"
            anchors { fill: parent; margins: 5 }
            radius: 9
            color: Theme.lime

            Glyph { anchors.centerIn: parent; name: "check"; size: 26; color: Theme.ink }
        }
    }
    Item {
        id: lock
        objectName: "modeLock"
        anchors.fill: parent
        visible: false

        Glyph { x: 40; anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 64; color: Theme.textSoft }
        Well {
            x: 142; y: 116
            width: 200; height: 38

            Heading { id: lockText; anchors { fill: parent; margins: 8 } size: 17; color: Theme.gold; shadow: 0 }
        }
    }

    Script { id: pulse; type: "ToggleScaler"; property point offScale: Qt.point(1, 1); property point onScale: Qt.point(1.04, 1.04); property real duration: 0.16 }
    Script {
        type: "TierGameModeCard"
        property Item bg: ground
        property Item icon: icon
        property Item tick: tick
        property Item title: title
        property Item description: description
        property Item checkButton: check
        property Item infoButton: info
        property Item lockScreen: lock
        property Item lockText: lockText
        property QtObject animation: pulse
    }
}
