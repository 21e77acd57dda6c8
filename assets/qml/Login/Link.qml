import QtQuick
import Engine
import Kit

// Underlined words that open a web page. As wide as its words and some air, up to `maxWidth`, where they
// shrink.
Pressable {
    id: link

    property alias key: words.key
    property real maxWidth: 1000

    width: Math.min(words.implicitWidth + 24, maxWidth)
    height: 34

    Body {
        id: words
        anchors.centerIn: parent
        width: Math.min(implicitWidth, link.width - 12)
        height: 22
        size: 13
        weight: Font.Bold
        color: Theme.lime
        wrap: false
    }
    // Two units, so that it stays at least a pixel high on the smallest phone, where one unit is two thirds of
    // a pixel and a line of one could fall between two rows of pixels and vanish.
    Rectangle {
        objectName: "underline"
        x: words.x
        y: words.y + words.height - 1
        width: words.width
        height: 2
        color: words.color
    }
}
