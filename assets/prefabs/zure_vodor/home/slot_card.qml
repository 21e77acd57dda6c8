import QtQuick
import Engine
import Kit

// One of the four bag slots on the home screen. The state of its bag draws itself inside `content`, and
// sets `look` to the ground it wants: "empty", "opening" or "ready".
Pressable {
    id: slot
    objectName: "bagSlot"

    property string look: "empty"

    // The row grows the slots on a phone wider than the canvas is tall for, so that their words read there too.
    readonly property real zoom: parent && parent.zoom ? parent.zoom : 1
    width: 88 * zoom
    height: 112 * zoom
    opacity: 0

    Item {
        width: 88
        height: 112
        scale: slot.zoom
        transformOrigin: Item.TopLeft

        // A ready bag glows and calls for a tap.
        Sprite {
            id: glow
            anchors.centerIn: parent
            width: parent.width * 1.5
            height: parent.height * 1.35
            sprite: "Sprites/Effects/glow"
            color: Theme.lime
            visible: slot.look === "ready"
            opacity: visible ? PixelSteps.level(PixelSteps.swing(PixelSteps.time, 0.35, 0.85, 1.4)) : 1
        }
        // The grounds.
        Well {
            anchors.fill: parent
            radius: 14
            visible: slot.look === "empty"
        }
        Panel {
            anchors.fill: parent
            radius: 14
            visible: slot.look !== "empty"
            tint: slot.look === "ready" ? "#2E7D2A" : Theme.raised
            border.color: slot.look === "ready" ? Theme.lime : Qt.lighter(tint, 1.4)
            border.width: slot.look === "ready" ? 3 : 2
        }
        Item { id: content; anchors.fill: parent }
    }
    Animator {
        Clip {
            name: "SetTransition"
            trigger: "SetTransition"
            Track { target: slot; property: "opacity"; keys: [[0, 0], [0.2, 1]] }
            Track { target: slot; property: "scale"; keys: [[0, 0.6], [0.14, 1.08], [0.24, 1]] }
        }
        Clip {
            name: "ResetTransition"
            trigger: "ResetTransition"
            Track { target: slot; property: "opacity"; keys: [[0, 1], [0.15, 0]] }
        }
    }
    Script {
        type: "HomeScreen::Bags"
        property Item slotButton: slot
        property Item content: content
        property string emptyState: "Prefabs/ZureVodor/Home/BagCardsStates/NoBag"
        property string lockedState: "Prefabs/ZureVodor/Home/BagCardsStates/AvailableBag"
        property string unlockingState: "Prefabs/ZureVodor/Home/BagCardsStates/OpeningBag"
        property string readyState: "Prefabs/ZureVodor/Home/BagCardsStates/ReadyBag"
    }
}
