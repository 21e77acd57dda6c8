import QtQuick
import Engine
import Kit

// A line of changing tips, for a screen on which the player waits.
Body {
    objectName: "hint"
    width: 340
    height: 40
    size: 14
    color: Theme.lime

    Script { type: "HintDisplay" }
}
