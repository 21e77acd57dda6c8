import QtQuick
import Engine
import Kit

// The speed of the local striker's shot.
Item {
    id: dial

    objectName: "speedometer"
    width: 112
    height: 98

    Script {
        type: "StrikerShootSpeed"
        property Item needle: pointer
        property Item imageFill: arc
        property Item speed: reading
        property real timeToFill: 0.5
        property color slowColor: Theme.lime
        property color middleColor: Theme.gold
        property color fastColor: Theme.red
    }

    Sprite { anchors.fill: parent; sprite: "Sprites/Hud/dial" }
    // Turned so that its fill starts on the left.
    Sprite { id: arc; width: 112; height: 112; rotation: -90; sprite: "Sprites/Hud/dial_arc"; fill: Sprite.Radial; fillAmount: 0 }
    Sprite { id: pointer; width: 112; height: 112; rotation: -90; sprite: "Sprites/Hud/dial_needle" }
    Heading { id: reading; objectName: "speed"; x: 12; y: 66; width: 50; height: 26; align: Qt.AlignRight }
    Heading { x: 66; y: 74; height: 16; key: "Speed_Unit"; size: 13; caps: false; color: Theme.textSoft }
}
