import QtQuick
import Engine
import Kit

// Underlined words that open a web page.
Pressable {
    id: link

    property alias key: words.key

    height: 34

    Body {
        id: words
        anchors.centerIn: parent
        // Apart from a neighbour, however long the words.
        width: Math.min(implicitWidth, link.width - 12)
        height: 22
        size: 13
        weight: Font.Bold
        color: Theme.lime
        wrap: false
    }
    Rectangle { x: words.x; y: words.y + words.height - 1; width: words.width; height: 1; color: words.color }
}
