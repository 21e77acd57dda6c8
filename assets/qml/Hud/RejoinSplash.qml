import QtQuick
import Engine
import Kit

// Hides the pitch from a player who has been away, until the next turn begins.
Item {
    readonly property alias bar: progress

    objectName: "rejoinSplash"
    anchors.fill: parent
    visible: false

    MouseArea { anchors.fill: parent }
    ScreenBackground {}
    Rays { anchors.centerIn: logo; width: 520; color: Theme.blue; opacity: 0.5 }
    Sprite { id: logo; anchors { centerIn: parent; verticalCenterOffset: -70 } sprite: "Sprites/logo" }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: progress.top; bottomMargin: 14 }
        width: progress.width
        key: "BACK_TO_THE_MATCH"
    }
    ProgressBar {
        id: progress
        anchors { horizontalCenter: parent.horizontalCenter; top: logo.bottom; topMargin: 110 }
        width: 290
        height: 28

        Script { type: "LoadingScreenBar"; property Item loadingText: progress.label; property Item fill: progress.fill }
    }
}
