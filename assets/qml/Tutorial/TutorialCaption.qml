import QtQuick
import Engine

// A caption that waits above the screen until it is called for.
CaptionPanel {
    id: caption

    y: 96

    Script { type: "TutorialIGC"; property Item description: caption.label; property point hiddenPosition: Qt.point(0, 168.8) }
}
