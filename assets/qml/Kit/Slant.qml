import QtQuick

// A transform that leans an item of the given height about its middle.
Matrix4x4 {
    property real height

    matrix: Qt.matrix4x4(1, -Theme.slant, 0, Theme.slant * height / 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
}
