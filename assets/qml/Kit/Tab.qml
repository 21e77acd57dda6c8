import QtQuick
import Engine

// One of a row of choices; tabs that share a parent exclude each other.
Pressable {
    id: tab

    property alias key: caption.key
    property alias caption: caption.text
    readonly property alias label: caption

    width: 116
    height: 40
    checkable: true
    autoExclusive: true

    ButtonFace {
        anchors.fill: parent
        button: tab
        tone: tab.checked ? "lime" : "navy"
        transform: Slant { height: tab.height }
    }
    Heading {
        id: caption
        anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: 4; bottomMargin: 8 }
        size: 16
        color: tab.checked ? Theme.ink : Theme.textSoft
        shadow: 0
    }
}
