import QtQuick
import Engine
import Kit

// How one shot went. The scoreboard gives it a colour; white is a shot that has not been taken.
Item {
    id: dot

    property color color: "white"
    readonly property bool taken: color.r < 1
    readonly property bool scored: color.g > color.r

    objectName: !taken ? "empty" : scored ? "goal" : "miss"
    width: 16
    height: width

    Well { anchors.fill: parent; radius: width / 2; color: Theme.ink }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        scale: dot.taken ? 1 : 0
        color: dot.color
        border { width: 1; color: Qt.lighter(dot.color, 1.35) }

        Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }

        Glyph { anchors.centerIn: parent; name: dot.scored ? "check" : "close"; size: dot.width * 0.58 }
    }
}
