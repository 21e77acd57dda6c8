import QtQuick
import Engine
import Kit

// What the local ad networks show for a banner.
Tap {
    id: banner

    property color ground: "black"

    objectName: "BannerAd"
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    z: 900
    height: 56

    Rectangle { anchors.fill: parent; color: banner.ground }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 8, 400)
        height: parent.height - 6
        radius: 8
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#1FA8E8" }
            GradientStop { position: 1; color: "#145CC4" }
        }

        Sprite { x: 8; y: 2; width: 46; height: 46; sprite: "Sprites/Adverts/drink" }
        Heading { x: 62; y: 5; width: 190; height: 24; text: "FIZZKICK"; caps: false; size: 22; align: Qt.AlignLeft }
        Heading { x: 62; y: 28; width: 190; height: 16; key: "Ad_Slogan"; size: 13; color: Theme.lime; align: Qt.AlignLeft; shadow: 1 }
        Rectangle {
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 104
            height: 22
            radius: 11
            color: Qt.alpha(Theme.ink, 0.55)

            Heading { anchors { fill: parent; margins: 5 } key: "Ad_Label"; size: 10; color: Theme.textSoft; shadow: 0 }
        }
    }
}
