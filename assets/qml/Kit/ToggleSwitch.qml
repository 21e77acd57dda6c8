import QtQuick
import Engine

// An on/off switch.
Pressable {
    id: toggle

    width: 62
    height: 34
    checkable: true
    opacity: interactable ? 1 : 0.5

    Well { anchors.fill: parent; radius: height / 2; color: toggle.checked ? Theme.green : Theme.well }
    Panel {
        x: toggle.checked ? toggle.width - width - 4 : 4
        y: 4
        width: height
        height: toggle.height - 8
        radius: height / 2
        tint: toggle.checked ? Theme.text : Theme.textFaint

        Behavior on x { NumberAnimation { duration: Theme.quick } }
    }
}
