import QtQuick
import Engine
import Kit

// Cards collected towards the next level; once there are enough, an arrow bounces on it.
ProgressBar {
    id: progress

    property bool ready

    width: 90
    height: 18
    tint: ready ? Theme.green : Theme.blue

    Glyph {
        id: upgrade
        objectName: "upgradeIcon"
        anchors { right: parent.right; rightMargin: -8; verticalCenter: parent.verticalCenter }
        name: "arrow"
        size: 20
        color: Theme.lime
        visible: false

        anchors.verticalCenterOffset: visible ? PixelSteps.shift(upgrade, PixelSteps.swing(PixelSteps.time, -2, 2, 0.7)) : 0
    }

    Script {
        type: "CustomiseSlider"
        property Item fill: progress.fill
        property Item sliderText: progress.label
        property Item upgradeIcon: upgrade
    }
}
