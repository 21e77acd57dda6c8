import QtQuick
import Engine
import Kit

// One reward in a centred row. As it appears it pushes its neighbours aside.
Item {
    id: tile

    property alias picture: mark.sprite
    property alias tint: ground.tint
    // From 0 to 1.
    property real arrival: 0
    readonly property alias mark: mark
    readonly property alias label: caption
    readonly property alias animator: animator

    width: 122 * Math.min(1, arrival)
    height: 78
    visible: false

    Card {
        id: ground
        anchors.centerIn: parent
        width: 114
        height: tile.height
        scale: tile.arrival

        Sprite { id: mark; y: 4; width: parent.width; height: 48; fit: true }
        Heading { id: caption; x: 6; y: 51; width: parent.width - 12; height: 23; size: 18; caps: false }
    }
    Sprite { id: flare; anchors.centerIn: parent; width: 150; height: 150; sprite: "Sprites/Effects/sparkle"; scale: 0 }

    Animator {
        id: animator

        Clip {
            name: "Appear"
            Track { target: tile; property: "arrival"; keys: [[0, 0], [0.4, 1, "OutBack"]] }
            Track { target: flare; property: "scale"; keys: [[0.1, 0], [0.3, 0.8, "OutQuad"], [0.55, 0, "InQuad"]] }
            Track { target: flare; property: "rotation"; keys: [[0.1, -40], [0.55, 50]] }
        }
    }
}
