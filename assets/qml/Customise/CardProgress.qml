import QtQuick
import Engine
import Kit

// Cards collected towards the next level; once there are enough, an arrow bounces on it. At the top, a full
// bar in gold.
ProgressBar {
    id: progress

    property bool ready
    property bool topped

    width: 90
    height: 18
    tint: topped ? Theme.gold : ready ? Theme.green : Theme.blue
    // The count in the heavy type of the kit's bars, large enough to read on the smallest phones; it keeps
    // clear of the arrow, which stands over the bar's right end.
    label.objectName: "cardCount"
    label.size: 15
    label.anchors.rightMargin: upgrade.visible ? 6 : 0

    Glyph {
        id: upgrade
        objectName: "upgradeIcon"
        anchors { right: parent.right; rightMargin: -8; verticalCenter: parent.verticalCenter }
        name: "arrow"
        size: 20
        color: Theme.lime
        visible: false

        // Bobs 2 up and 2 down every 0.7 seconds, and swells to 1.05 and back on its way down.
        anchors.verticalCenterOffset: visible ? PixelSteps.shift(upgrade, PixelSteps.swing(PixelSteps.time, -2, 2, 0.7)) : 0
        scale: visible ? PixelSteps.grow(upgrade, swell(PixelSteps.time % 0.7)) : 1
        function swell(t) {
            if (t >= 0.35) return 1
            const x = t < 0.175 ? t / 0.175 : (0.35 - t) / 0.175
            return 1 + 0.05 * (x < 0.5 ? 4 * x * x * x : 1 - Math.pow(2 - 2 * x, 3) / 2)
        }
    }

    Script {
        type: "CustomiseSlider"
        property Item fill: progress.fill
        property Item sliderText: progress.label
        property Item upgradeIcon: upgrade
    }
}
