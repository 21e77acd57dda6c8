import QtQuick
import Engine
import Kit

// Strangers' portraits spinning past, as on a fruit machine.
Item {
    id: reel
    objectName: "portraitReel"
    width: 130
    height: 130
    clip: true

    Sprite { id: first; width: reel.width; height: reel.height; crop: true }
    Sprite { id: second; width: reel.width; height: reel.height; crop: true }
    // The shade of a drum's curve.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0.7) }
            GradientStop { position: 0.25; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 0.75; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.7) }
        }
    }

    Script { type: "Shuffle"; property Item profile1: first; property Item profile2: second; property real length: reel.height }
}
