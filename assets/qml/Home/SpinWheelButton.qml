import QtQuick
import Engine
import Kit

// The home screen's way to the wheel: a countdown to the next free spin, or a call to spin now. A tap while
// it counts down shows the time left in a note beside it.
Pressable {
    id: button

    // Set by code.
    property bool ready
    property bool slowPulse

    objectName: "spinWheelButton"
    width: 76
    height: 84

    ButtonFace { anchors.fill: parent; button: button; tone: button.ready ? "purple" : "navy" }

    Sprite {
        id: wheel
        anchors.horizontalCenter: parent.horizontalCenter
        y: 3
        width: 54; height: 54
        fit: true
        sprite: "Sprites/NonRetina/ZureVodor/SpinWheel/HomeScreen/spin_wheel_for_free_reward"

        // Ready: the wheel rocks to call the player, 14 degrees each way and back in 1.04 s, then rests for 0.7 s;
        // waiting, it turns slowly. Both on the decorations' beat, on only when its rim would move by a pixel.
        property real rockedFrom: 0
        readonly property real rock: {
            const t = (PixelSteps.time - rockedFrom) % 1.74
            const eased = (from, to, start, length) => {
                const x = (t - start) / length
                return from + (to - from) * (x < 0.5 ? 2 * x * x : 1 - 2 * (1 - x) * (1 - x))
            }
            return t < 0.26 ? eased(0, 14, 0, 0.26) : t < 0.78 ? eased(14, -14, 0.26, 0.52) : t < 1.04 ? eased(-14, 0, 0.78, 0.26) : 0
        }

        rotation: visible ? PixelSteps.turn(wheel, button.ready ? rock : PixelSteps.time * 360 / (button.slowPulse ? 24 : 12) % 360, width / 2) : 0
        onVisibleChanged: if (visible) rockedFrom = PixelSteps.time
    }
    onReadyChanged: if (ready) wheel.rockedFrom = PixelSteps.time
    Item {
        id: timer
        objectName: "timer"
        x: 4; y: 58
        width: parent.width - 8
        height: 22
        visible: false

        Rectangle { anchors.fill: parent; radius: 11; color: Qt.alpha(Theme.ink, 0.7) }
        Heading { id: timerText; objectName: "timerText"; anchors { fill: parent; margins: 3 } size: 13; shadow: 0; caps: false }
    }
    Item {
        id: spinNow
        objectName: "spinNow"
        x: 2; y: 58
        width: parent.width - 4
        height: 22
        visible: false

        Heading { anchors.fill: parent; key: "Spin_Now"; size: 16; color: Theme.lime }
        Badge { x: parent.width - 16; y: -60; caption: "!" }
    }

    // The note of the time left, under the button.
    Item {
        id: note
        objectName: "spinTimeLeftNote"
        anchors { right: parent.right; top: parent.bottom; topMargin: 8 }
        width: 184
        height: 56
        visible: false

        Sprite { id: noteBackdrop; objectName: "noteBackdrop"; anchors.fill: parent; sprite: "Sprites/Effects/rounded"; slice: 14; color: Qt.rgba(0, 0, 0, 0.6) }
        Sprite {
            id: noteBall
            x: 8; anchors.verticalCenter: parent.verticalCenter
            width: 34; height: 34
            fit: true
            sprite: "Sprites/Icons/ball"
        }
        Body {
            id: noteText
            objectName: "noteText"
            anchors { fill: parent; leftMargin: 48; rightMargin: 8; topMargin: 4; bottomMargin: 4 }
            size: 13
            wrap: true
            valign: Qt.AlignVCenter
        }
    }

    Script {
        type: "SpinWheelButton"
        property Item spinPanelOpenButton: button
        property Item timer: timer
        property Item timerText: timerText
        property Item spinNow: spinNow
        property Item spinTimeLeftPopUp: note
        property Item popUpBackdrop: noteBackdrop
        property Item popUpBallImage: noteBall
        property Item popUpText: noteText
        property real timeLeftPopUpInitialAlpha: 0.78
        property real popUpFadeDuration: 1
        property string spinWheelScreen: "Prefabs/ZureVodor/SpinWheel/SpinWheelPanel"
    }
}
