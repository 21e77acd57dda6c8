import QtQuick
import Engine

// The small icon of a ticked game mode.
Sprite {
    objectName: "modeIcon"
    width: 40
    height: 40
}
