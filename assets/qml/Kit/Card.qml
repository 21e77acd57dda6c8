import QtQuick
import Engine

// A raised tile for an item, a reward or a row. Put it inside a Pressable to make it tappable.
Panel {
    id: card

    property bool selected

    width: 110
    height: 140
    radius: 14
    tint: Theme.raised
    border.width: selected ? 3 : 2
    border.color: selected ? Theme.lime : Qt.lighter(tint, 1.4)

    Sprite {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        sprite: "Sprites/Effects/glow"
        opacity: 0.22
    }
}
