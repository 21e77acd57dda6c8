import QtQuick
import Engine

// A value on a pill, with a picture over its left end.
Well {
    id: chip

    property string picture: "Sprites/Icons/coin"
    property alias caption: caption.text
    readonly property alias label: caption
    readonly property alias mark: mark

    width: 104
    height: 30
    radius: height / 2

    Sprite {
        id: mark
        x: -4
        anchors.verticalCenter: parent.verticalCenter
        width: chip.height * 1.2
        height: width
        fit: true
        sprite: chip.picture
    }
    Heading {
        id: caption
        anchors { fill: parent; leftMargin: mark.width - 2; rightMargin: 10 }
        size: Math.round(chip.height * 0.58)
        caps: false
        shadow: 0
    }
}
