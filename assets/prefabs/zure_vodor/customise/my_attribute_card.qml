import QtQuick
import Engine
import Kit
import Customise

// One playing attribute: its picture, level and cards.
Pressable {
    id: card

    property alias tint: face.tint

    width: 84
    height: 118

    Card { id: face; anchors.fill: parent }
    // A name too long for one line at its size takes two, and the picture under it gives up their height.
    Heading {
        id: title
        objectName: "skillName"
        readonly property bool twoLines: visible && implicitHeight > size
        x: 4; y: 4; width: parent.width - 8; height: twoLines ? 27 : 16
        size: 14; shadow: 0
        wrap: true
        lineHeight: 0.9
    }
    Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: title.twoLines ? title.y + title.height : 20; width: height; height: 70 - y; fit: true }
    // The level as a number on a badge, beside its star.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 72; width: 42; height: 19
        radius: 9.5
        color: Theme.ink
        border { width: 1; color: Theme.lime }

        Glyph { x: 5; anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 11; color: Theme.lime }
        Heading { id: level; objectName: "skillLevel"; x: 16; width: parent.width - 20; height: parent.height; size: 15; color: Theme.lime; shadow: 0 }
    }
    CardProgress { id: slider; anchors.horizontalCenter: parent.horizontalCenter; y: 94; width: parent.width - 20; height: 16 }

    Script {
        type: "MySkillCard"
        property Item titleText: title
        property Item levelText: level
        property Item skillPicture: picture
        property Item cardSlider: slider
    }
}
