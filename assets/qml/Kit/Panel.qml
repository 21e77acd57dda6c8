import QtQuick

// A rounded ground that groups content.
Rectangle {
    id: panel

    property color tint: Theme.surface

    radius: Theme.radius
    border.width: 2
    border.color: Qt.lighter(tint, 1.45)
    gradient: Gradient {
        GradientStop { position: 0; color: panel.tint }
        GradientStop { position: 1; color: Qt.darker(panel.tint, 1.45) }
    }
}
