import QtQuick
import Engine

// Where a scene's popups and toasts appear. Make it the scene's last child.
Item {
    anchors.fill: parent

    Script { id: backKey; type: "BackButtonListener" }
    Script {
        type: "UI::DependencyManager"
        // Before the scene's own scripts, which open popups and listen to the back key.
        order: -50
        property Item currentPopup: root
        property Item uiFeedbackParent: toasts
        property var backButtonListener: backKey
        property real dimLevel: 0.75
    }

    Backdrop { id: root; visible: false }
    Item { id: toasts; anchors.fill: parent }
}
