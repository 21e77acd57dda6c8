import QtQuick
import Engine
import Kit

// How far an attribute has come towards its next level, beside the level itself.
Item {
    readonly property alias setter: setter

    width: parent ? parent.width : 100
    height: 22

    Well { id: track; x: 24; width: parent.width - 24; height: parent.height }
    Sprite { id: bar; x: 26; y: 2; width: track.width - 4; height: parent.height - 4; sprite: Theme.buttonSprite("lime"); slice: 8; fill: Sprite.Horizontal; fillAmount: 0 }
    // Worded like the kit's bars, heavy and outlined: thin white letters do not read on the lime fill.
    Heading { id: progress; objectName: "progressText"; anchors.fill: track; size: 16; shadow: 0; outline: 1.5; outlineColor: Theme.ink }
    Rectangle {
        width: 24; height: 24; radius: 12
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.purple
        border { width: 2; color: Theme.ink }

        Heading { id: level; objectName: "levelText"; anchors.fill: parent; size: 13; shadow: 0 }
    }

    Script { id: setter; type: "AttributeProgressSetter"; property Item fill: bar; property Item progressText: progress; property Item levelText: level }
}
