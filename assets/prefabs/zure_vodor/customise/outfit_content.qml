import QtQuick
import Engine
import Kit

// One outfit item or body of the styles page. One not owned yet is unlocked by watching an ad, or bought in the
// shop when the shop sells it; a dot marks one
// not looked at yet. A body's picture stands on the tile's foot, an item's sits in its middle.
Pressable {
    id: tile

    property bool focused
    property real pivotY: 0.5

    width: 64
    height: 72

    Card { anchors.fill: parent; radius: 12; selected: tile.focused }
    Sprite {
        id: picture
        readonly property real room: tile.height - 12
        x: 6
        width: tile.width - 12
        // A body's picture is as wide as it is high and stands on the foot; an item's fills the tile.
        height: tile.pivotY < 0.25 ? Math.min(room, width) : room
        y: 6 + (room - height) * Math.max(0, 1 - 2 * tile.pivotY)
        fit: true
    }
    Rectangle {
        id: ring
        anchors { fill: parent; margins: -3 }
        radius: 14
        color: "transparent"
        border { width: 2; color: Theme.lime }
        visible: false
    }
    Rectangle {
        id: adLayer
        objectName: "adLayer"
        anchors.fill: parent
        radius: 12
        color: Qt.alpha(Theme.ink, 0.55)

        Glyph { anchors { right: parent.right; bottom: parent.bottom; margins: 4 } name: "video"; size: 20 }
    }
    // One that the shop sells shows its price instead: a tap offers it there.
    Rectangle {
        id: priceLayer
        objectName: "priceLayer"
        anchors.fill: parent
        radius: 12
        visible: false
        color: Qt.alpha(Theme.ink, 0.55)

        Glyph { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } name: "lock"; size: 18 }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 3 }
            height: 20
            radius: 10
            color: Theme.ink
            border { width: 1; color: Theme.lime }

            Heading { id: price; objectName: "itemPrice"; anchors { fill: parent; leftMargin: 3; rightMargin: 3 } size: 12; shadow: 0 }
        }
    }
    Rectangle {
        id: newDot
        objectName: "newDot"
        anchors { right: parent.right; top: parent.top; margins: 5 }
        width: 12; height: 12; radius: 6
        color: Theme.red
        border { width: 2; color: Theme.text }
        visible: false
    }

    Script {
        type: "OutfitItem"
        property Item content: picture
        property Item rewardedAdLayer: adLayer
        property Item priceLayer: priceLayer
        property Item priceText: price
        property Item ring: ring
        property Item unusedItem: newDot
    }
}
