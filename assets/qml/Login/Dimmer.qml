import QtQuick
import Kit

// Darkens the screen behind a panel. It is hidden until the panel is needed.
Rectangle {
    anchors.fill: parent
    visible: false
    color: Qt.alpha(Theme.ink, 0.6)

    MouseArea { anchors.fill: parent }
}
