import QtQuick
import Engine
import Hud
import Kit

// What shows while nobody has been found: a bouncing ball in spreading rings, the countdown and, after it, the
// way out.
Item {
    objectName: "searchClock"
    width: 358
    height: 270

    Item {
        id: radar
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70

        property real phase
        NumberAnimation on phase { running: radar.visible; from: 0; to: 1; duration: 2100; loops: Animation.Infinite }

        Repeater {
            model: 3

            Rectangle {
                readonly property real spread: (radar.phase + index / 3) % 1

                anchors.centerIn: parent
                width: 50 + 110 * spread
                height: width
                radius: width / 2
                color: Qt.alpha(Theme.lime, 0.08)
                border { width: 2.5; color: Theme.lime }
                opacity: 1 - spread
            }
        }
        Icon {
            anchors.centerIn: parent
            name: "ball"
            size: 58 + 5 * Math.abs(Math.sin(radar.phase * 3 * Math.PI))
            rotation: radar.phase * 360
        }
    }
    Heading { y: 152; width: parent.width; height: 34; key: "Search_Title"; size: 26; italic: true }
    Body { id: label; y: 190; width: parent.width; height: 24; key: "Search_Cancel_In" }
    Heading { id: countdown; objectName: "searchCountdown"; y: 214; width: parent.width; height: 38; size: 32; caps: false; color: Theme.lime }
    SlantButton {
        id: cancel
        objectName: "cancelSearchButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        visible: false
        tone: "red"
        key: "Search_Cancel"
    }
    HintView { anchors.horizontalCenter: parent.horizontalCenter; y: 268; color: Theme.textSoft }

    Script { type: "QueueTimer"; property Item cancelButton: cancel; property Item label: label; property Item timerText: countdown }
}
