import QtQuick
import Engine

// A count that asks for attention, for the corner of a button.
Rectangle {
    property alias caption: caption.text
    readonly property alias label: caption

    width: Math.max(height, caption.implicitWidth + 12)
    height: 22
    radius: height / 2
    color: Theme.red
    border.width: 2
    border.color: Theme.text

    Heading { id: caption; anchors.centerIn: parent; size: 13; shadow: 0 }
}
