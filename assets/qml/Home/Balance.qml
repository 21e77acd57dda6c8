import QtQuick
import Engine
import Kit

// A currency's counter in the top bar, whose icon can glint.
Pressable {
    property alias picture: chip.picture
    readonly property Item label: chip.label
    readonly property alias glint: glint

    height: 44

    Chip { id: chip; anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 32 }
    Sprite { id: sparkle; x: 12; y: -1; width: 26; height: 26; sprite: "Sprites/Effects/sparkle"; scale: 0 }
    Animator {
        id: glint
        onTheBeat: true
        Clip {
            name: "Glint"
            Track { target: sparkle; property: "scale"; keys: [[0, 0], [0.25, 1, "OutQuad"], [0.6, 0, "InQuad"]] }
            Track { target: sparkle; property: "rotation"; keys: [[0, -45], [0.6, 45]] }
            Track { target: chip.mark; property: "scale"; keys: [[0, 1], [0.25, 1.12, "OutQuad"], [0.6, 1, "InQuad"]] }
        }
    }
}
