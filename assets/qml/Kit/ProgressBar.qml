import QtQuick
import Engine

// A bar filled from the left. Code drives it through the fill amount of `fill`.
Well {
    id: bar

    property alias value: amount.fillAmount
    property color tint: Theme.lime
    property alias caption: caption.text
    readonly property alias fill: amount
    readonly property alias label: caption

    width: 240
    height: 20
    radius: height / 2

    // Only holds the amount: a cut sprite would lose the bar's round end.
    Sprite { id: amount; fill: Sprite.Horizontal; fillAmount: 0 }
    Rectangle {
        x: 3
        y: 3
        width: height + (bar.width - 6 - height) * Math.min(1, amount.fillAmount)
        height: bar.height - 6
        visible: amount.fillAmount > 0
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(bar.tint, "#80FFFFFF") }
            GradientStop { position: 0.45; color: bar.tint }
            GradientStop { position: 1; color: Qt.darker(bar.tint, 1.35) }
        }
    }
    Heading {
        id: caption
        anchors.fill: parent
        size: bar.height * 0.66
        shadow: 0
        outline: 1.5
        outlineColor: Theme.ink
    }
}
