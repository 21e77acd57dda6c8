import QtQuick

// A sunken ground for values, tracks and empty slots.
Rectangle {
    radius: Math.min(12, height / 2)
    color: Theme.well
    border.width: 1.5
    border.color: Qt.alpha(Theme.edge, 0.55)
}
