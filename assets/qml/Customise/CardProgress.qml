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

        SequentialAnimation on anchors.verticalCenterOffset {
            running: upgrade.visible
            loops: Animation.Infinite
            NumberAnimation { to: -2; duration: 350; easing.type: Easing.InOutSine }
            NumberAnimation { to: 2; duration: 350; easing.type: Easing.InOutSine }
        }
    }

    Script {
        type: "CustomiseSlider"
        property Item fill: progress.fill
        property Item sliderText: progress.label
        property Item upgradeIcon: upgrade
    }
}
