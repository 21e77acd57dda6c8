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
    Heading { id: title; x: 4; y: 4; width: parent.width - 8; height: 16; size: 13; shadow: 0 }
    Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 50; height: 50; fit: true }
    Heading { id: level; x: 4; y: 72; width: parent.width - 8; height: 18; size: 15; color: Theme.lime; shadow: 0 }
    CardProgress { id: slider; anchors.horizontalCenter: parent.horizontalCenter; y: 94; width: parent.width - 20; height: 16 }

    Script {
        type: "MySkillCard"
        property Item titleText: title
        property Item levelText: level
        property Item skillPicture: picture
        property Item cardSlider: slider
    }
}
