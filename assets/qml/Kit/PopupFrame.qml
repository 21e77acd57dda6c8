import QtQuick
import Engine

// A centred dialogue with a title and a close button. What is listed in `content` is stacked in a column
// `contentWidth` wide, and the frame grows to hold it; ordinary children are laid over the frame.
Item {
    id: frame

    property alias key: title.key
    property alias title: title.text
    property bool closable: true
    property alias content: column.data
    property alias spacing: column.spacing
    readonly property alias contentWidth: column.width
    readonly property alias titleLabel: title
    readonly property alias closeButton: close

    anchors.centerIn: parent
    width: 340
    height: column.y + column.height + 22

    // Keeps taps on the frame from reaching the backdrop, which would close it.
    MouseArea { anchors.fill: parent }
    Rectangle { anchors { fill: parent; margins: -3; bottomMargin: -8 } radius: 25; color: Theme.ink }
    Panel { anchors.fill: parent; radius: 22; tint: "#243BA3" }
    Sprite {
        width: parent.width
        height: Math.min(parent.height, 220)
        sprite: "Sprites/Effects/glow"
        color: Theme.blue
        opacity: 0.45
    }
    Item {
        id: banner
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        width: parent.width - 92
        // Taller for a title on two lines, so that neither line reaches the ribbon's edge.
        height: title.implicitHeight > Theme.headingSize * 1.5 ? 68 : 52

        Sprite {
            anchors.fill: parent
            sprite: Theme.buttonSprite("blue")
            slice: 12
            transform: Slant { height: banner.height }
        }
        Heading {
            id: title
            anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 4; bottomMargin: 8 }
            // A long title ("BENACHRICHTIGUNGEN EINSCHALTEN") reads larger on two lines than shrunk on one.
            wrap: true
            lineHeight: 0.9
        }
    }
    Column { id: column; x: 20; y: banner.y + banner.height + 18; width: parent.width - 40; spacing: 14 }
    IconButton {
        id: close
        objectName: "closeButton"
        x: parent.width - width + 8
        y: -14
        width: 40
        visible: frame.closable
        tone: "red"
        glyph: "close"
    }
}
