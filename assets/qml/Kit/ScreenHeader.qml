import QtQuick
import Engine

// The title line of a page, with an optional back button.
Item {
    id: header

    property alias key: title.key
    property alias title: title.text
    property bool canGoBack: true
    readonly property alias titleLabel: title
    readonly property alias backButton: back

    width: parent.width
    height: 56

    IconButton {
        id: back
        objectName: "backButton"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        visible: header.canGoBack
        glyph: "back"
    }
    Heading {
        id: title
        anchors { fill: parent; leftMargin: 70; rightMargin: 70 }
        size: 30
        italic: true
        shadow: 3
    }
}
