import QtQuick
import Engine

// A player's picture in a frame, with the level on a star. The frame doubles as the XP ring.
Item {
    id: avatar

    property color tint: Theme.lime
    property bool showLevel: true
    readonly property alias picture: picture
    readonly property alias ring: ring
    readonly property alias levelLabel: level

    width: 64
    height: width

    Sprite {
        id: picture
        objectName: "avatarPicture"
        anchors { fill: parent; margins: avatar.width * 0.075 }
        crop: true
        sprite: "Sprites/NonRetina/MatchMaking/Shuffle/27"
    }
    Sprite { anchors.fill: parent; sprite: "Sprites/Effects/frame"; color: Theme.raised }
    Sprite {
        id: ring
        anchors.fill: parent
        sprite: "Sprites/Effects/frame"
        color: avatar.tint
        fill: Sprite.Radial
        fillAmount: 1
        clockwise: true
    }
    Icon {
        x: avatar.width - width * 0.68
        y: avatar.height - height * 0.74
        visible: avatar.showLevel
        name: "xp"
        size: 18 + avatar.width * 0.26

        Heading {
            id: level
            anchors.centerIn: parent
            anchors.verticalCenterOffset: parent.height * 0.04
            width: parent.width * 0.62
            height: width
            size: Math.round(parent.height * 0.42)
            text: "1"
            shadow: 0
            outline: 1
            outlineColor: Theme.ink
        }
    }
}
