import QtQuick
import Engine

// The base of every control: it dips under the finger.
Tap {
    scale: held ? Theme.pressedScale : 1

    Behavior on scale { NumberAnimation { duration: Theme.quick } }
}
