import QtQuick
import Engine
import Kit

// One consumable on offer; see ConsumableLooks for what its layers do.
Pressable {
    readonly property alias looks: layers

    width: 62
    height: width

    Script {
        id: layers
        type: "ConsumableLooks"

        property Item content: picture
        property Item ring: halo
        property Item layover: flash
        property Item blackLayover: shade
        property Item purchaseText: price
        property Item loadingRing: spinner
    }

    Sprite { id: halo; anchors { fill: parent; margins: -10 } sprite: "Sprites/Hud/consumable_ring"; color: "#00ffffff" }
    Sprite { id: picture; anchors.fill: parent }
    Sprite { id: flash; anchors { fill: parent; margins: -14 } sprite: "Sprites/Effects/glow"; color: "#00ffffff" }
    Sprite {
        id: shade
        anchors { fill: parent; margins: 2 }
        visible: false
        sprite: "Sprites/Effects/disc"
        color: Qt.alpha(Theme.ink, 0.5)
        fill: Sprite.Radial
    }
    Well { anchors.fill: price; visible: price.visible; opacity: price.opacity }
    Heading {
        id: price
        objectName: "price"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -4 }
        width: 50
        height: 22
        visible: false
        size: 16
    }
    Spinner { id: spinner; anchors.centerIn: parent; visible: false; color: Theme.text; turnTime: 1000 }
}
