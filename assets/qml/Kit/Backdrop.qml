import QtQuick
import Engine

// Dims and blocks all that lies under a popup.
Tap {
    id: backdrop

    property real dim: 0

    objectName: "backdrop"
    anchors.fill: parent

    Sprite { anchors.fill: parent; color: Qt.rgba(0, 0, 0, backdrop.dim) }
}
