import QtQuick
import Engine
import Hud
import Kit
import Login

// What the player sees while the game signs in.
Scene {
    Item {
        Script { type: "UILogin"; order: -10 }
    }
    Item {
        Script { type: "Loading::LoadingDependencyManager"; property QtObject canvasManager: canvas }
    }
    Script {
        id: canvas
        type: "Loading::CanvasManager"
        property Item background: stadium
        property Item composite: emblem
        property Item title: heading
        property Item loadingScreenBar: bar
        property Item panels: panelLayer
        property Component forceUpdatePanel: UpdatePanel { objectName: "updatePanel" }
        property Component noInternetPanel: NoInternetPanel { objectName: "noInternetPanel" }
        property Component namePanel: Item {
            anchors.fill: parent

            NameEntry { objectName: "namePanel"; visible: true; declinedPopup: privacy }
            PrivacyPopup { id: privacy; objectName: "privacyPopup" }
        }
    }

    ScreenBackground { id: stadium }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 230
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.92) }
        }
    }
    Item {
        anchors.fill: parent
        // A panel stands before the bare stadium.
        opacity: panelLayer.shown ? 0 : 1

        // Its picture and size come from the canvas manager, which paints it ahead at that size.
        Sprite {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            y: 90
            fit: true
        }
        Heading {
            id: heading
            anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; bottomMargin: 8 }
            width: bar.width
            height: 34
        }
        ProgressBar {
            id: bar
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 92 }
            width: 300
            height: 22

            Icon {
                x: 11 + (bar.width - 22) * bar.value - width / 2
                anchors.verticalCenter: parent.verticalCenter
                name: "ball"
                size: 36
                rotation: bar.value * 900
            }
            Script { type: "LoadingScreenBar"; property Item loadingText: percentage; property Item fill: bar.fill }
        }
        Body {
            id: percentage
            anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 10 }
            width: bar.width
            height: 20
            size: 13
            weight: Font.Bold
        }
        HintView { anchors { horizontalCenter: parent.horizontalCenter; top: percentage.bottom; topMargin: 4 } }
    }

    // The panels that stop the login, made by the canvas manager when it first needs one.
    Item {
        id: panelLayer
        anchors.fill: parent

        property bool shown: false
    }
}
