import QtQuick
import Kit

// A red glow along the screen's edges that beats over the last seconds of the player's own turn. It lies on
// the rim alone, so it covers neither the HUD nor the ball's path.
Item {
    objectName: "hurryGlow"
    anchors.fill: parent
    visible: false

    readonly property int depth: 34
    readonly property color hot: Qt.alpha(Theme.red, 0.75)

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: parent.depth
        gradient: Gradient {
            GradientStop { position: 0; color: hot }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.depth
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: hot }
        }
    }
    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: parent.depth
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: hot }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: parent.depth
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: hot }
        }
    }
}
