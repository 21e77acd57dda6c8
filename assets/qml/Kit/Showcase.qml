import QtQuick
import Engine

// A picture presented in a burst of light, as the subject of a popup or an empty page.
Item {
    id: showcase

    property alias picture: picture.sprite
    property color tint: Theme.gold
    readonly property alias mark: picture

    width: parent.width
    height: 130

    Rays { anchors.centerIn: parent; width: showcase.height * 1.55; color: showcase.tint; opacity: 0.6 }
    Sprite { id: picture; anchors.centerIn: parent; width: showcase.height * 0.8; height: width; fit: true }
}
