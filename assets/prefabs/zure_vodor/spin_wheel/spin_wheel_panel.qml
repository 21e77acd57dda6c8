import QtQuick
import Engine
import Kit

// The wheel: the server's prizes on a disc that the spin turns onto the one drawn, above the machine whose
// flap opens on the prize. It covers the home tabs.
Item {
    id: panel

    // Set by code while the disc turns.
    property bool spinning

    objectName: "spinWheelPanel"
    anchors.fill: parent

    MouseArea { anchors.fill: parent }
    Sprite { anchors.fill: parent; sprite: "Sprites/NonRetina/BackGrounds/spin_wheel_bg"; crop: true }
    Rays { anchors.centerIn: wheel; width: 560; height: 560; opacity: panel.spinning ? 0.5 : 0.25 }

    SafeArea {
        Script { type: "SafeArea" }

        ScreenHeader { id: header; y: 14; key: "SPIN_WHEEL" }
    }

    Item {
        id: wheel
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        width: 340
        height: 340

        Sprite { anchors.fill: parent; sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Disc/rim" }
        Item {
            id: disc
            objectName: "disc"
            anchors.centerIn: parent
            width: 298
            height: 298
        }
        // The rim's bulbs: all lit at rest, running round while the disc turns.
        Item {
            id: lights
            anchors.fill: parent
            visible: false

            Sprite { anchors.fill: parent; sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Disc/lights_a"; opacity: 0.5 }
            Sprite { anchors.fill: parent; sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Disc/lights_b"; opacity: 0.5 }
        }
        Item {
            id: runningLights
            property bool flip
            anchors.fill: parent
            visible: false

            Sprite { anchors.fill: parent; sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Disc/lights_a"; visible: runningLights.flip }
            Sprite { anchors.fill: parent; sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Disc/lights_b"; visible: !runningLights.flip }
            Timer { running: runningLights.visible; interval: 110; repeat: true; onTriggered: runningLights.flip = !runningLights.flip }
        }
        Item {
            id: restingLights
            property bool flip
            anchors.fill: parent

            Sprite { anchors.fill: parent; sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Disc/lights_a"; visible: restingLights.flip }
            Sprite { anchors.fill: parent; sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/Disc/lights_b"; visible: !restingLights.flip }
            Timer { running: restingLights.visible; interval: 600; repeat: true; onTriggered: restingLights.flip = !restingLights.flip }
        }
        Sprite {
            id: hub
            objectName: "centreBall"
            anchors.centerIn: parent
            width: 70; height: 70
            sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/hub"
        }
        Sprite {
            objectName: "pointer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -26
            width: 52; height: 52
            fit: true
            sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/pointer"
        }
    }

    // The machine under the wheel, whose flap opens on the prize.
    Item {
        id: machine
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: wheel.bottom
        anchors.topMargin: -14
        width: 256
        height: 160

        Sprite { anchors.fill: parent; sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/machine" }
        // The name plate of the machine.
        Heading {
            objectName: "machinePlate"
            x: 60; y: 26
            width: 136; height: 26
            key: "SPIN_WHEEL"
            size: 18
            color: Theme.gold
            shadow: 2
        }
        Sprite {
            id: flap
            objectName: "flap"
            x: 60; y: 72
            width: 136; height: 52
            sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/flap"
            fill: Sprite.Vertical
            fillAmount: 1
        }
    }

    Body {
        id: hint
        objectName: "spinHint"
        anchors { horizontalCenter: parent.horizontalCenter; top: machine.bottom; topMargin: 10 }
        width: parent.width - 2 * Theme.margin
        height: 40
        key: "Spin_Hint"
        color: Theme.text
        // Only before the spin: the prize's popup comes up over this part of the screen.
        visible: spinButton.visible
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        width: 230
        height: 64

        SlantButton {
            id: spinButton
            objectName: "spinButton"
            anchors.fill: parent
            key: "SPIN"
            tone: "orange"

            Sprite {
                id: highlight
                anchors.centerIn: parent
                width: parent.width + 40; height: parent.height + 40
                sprite: "Sprites/Effects/glow"
                z: -1
                opacity: visible ? PixelSteps.level(PixelSteps.swing(PixelSteps.time, 0.2, 0.7, 1.4)) : 1
            }
        }
        SlantButton {
            id: spinDisabled
            objectName: "spinDisabledButton"
            anchors.fill: parent
            key: "SPIN"
            interactable: false
            visible: false
        }
    }

    Script {
        type: "SpinWheelManager"
        property Item discParent: disc
        property Item hintText: hint
        property string segmentTemplate: "Prefabs/ZureVodor/SpinWheel/DiscSegmentPrefab"
        property color discColor1: "#2F62E0"
        property color discColor2: "#A259FF"
    }
    Script {
        type: "SpinWheelAnimation"
        property Item spinDiscParent: disc
        property Item centreBall: hub
        property Item machineFlapImage: flap
        property Item spinButton: spinButton
        property Item spinDisabledButton: spinDisabled
        property Item spinHighlight: highlight
        property Item lights: lights
        property Item movingLightsMasked: runningLights
        property Item movingLights: restingLights
        property Item backMark: header.backButton.mark
        property real flapDelay: 1
        property real flapDuration: 1.2
    }
    Script {
        type: "SpinWheelCanvasManager"
        property Item backButton: header.backButton
    }
}
