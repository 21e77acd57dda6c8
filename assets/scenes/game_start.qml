import QtQuick
import QtQuick.Layouts
import Engine
import Home
import Kit

// The home scene: one tab screen at a time, between the top bar and the tab bar.
Scene {
    HomeSet { id: set }

    // Darkens the set behind the logo and the buttons.
    Rectangle {
        width: parent.width
        height: 280
        gradient: Gradient {
            GradientStop { position: 0.2; color: Qt.alpha(Theme.navy, 0.9) }
            GradientStop { position: 1; color: Qt.alpha(Theme.navy, 0) }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 290
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 0.75; color: Qt.alpha(Theme.ink, 0.85) }
        }
    }
    ScreenBackground { id: picture; objectName: "tabBackground"; visible: false }

    SafeArea {
        Script { type: "SafeArea" }
        Item {
            id: spawnArea
            objectName: "spawnArea"
            anchors { fill: parent; topMargin: Theme.topBarHeight; bottomMargin: Theme.tabBarHeight }
        }
        TopBar { id: topBar }
        Item {
            id: tabBar
            objectName: "tabBar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.tabBarHeight

            RowLayout {
                anchors.fill: parent
                spacing: 0

                Script { id: tabs; type: "AddTabs"; property string tabPrototype: "Prefabs/ZureVodor/Home/TabButton" }
            }
            // Carries the bar on to the edge, behind a banner or a phone's gesture bar.
            Sprite { anchors.top: parent.bottom; width: parent.width; height: 120; color: Theme.ink }
        }
    }
    Item { id: featureScreens; anchors.fill: parent }

    Script {
        id: locator
        type: "ZureVodorDependencyManager"
        order: -10
        property QtObject backgroundManager: background
        property QtObject tabsSwitchManager: tabSwitch
        property QtObject cameraManager: cameras
        property QtObject screenTransitionManager: transitions
        property Item topPanel: topBar
        property Item bottomPanel: tabBar
        property Item currentPanel: spawnArea
        property Item subPanel: featureScreens
        property QtObject striker: set.striker
        property QtObject keeper: set.keeper
    }
    Script { id: tabSwitch; type: "TabSwitch"; property QtObject dependencies: locator; property QtObject aTabs: tabs }
    Script { id: transitions; type: "ScreenTransitionManager" }
    Script { id: cameras; type: "UI::CameraManager"; property var virtualCameras: set.cameras }
    Script { id: background; type: "BackgroundManager"; property Item bg: picture; property QtObject cam: set.cameraRig }
    Script { type: "NotificationManager" }
    Script { type: "PermissionManager" }
    Script { type: "ResetOnHome" }
    Script { type: "TransactionHandler" }

    PopupLayer {}

    // Friends' challenges come in over everything else.
    SafeArea {
        Script { type: "SafeArea" }
        Item {
            objectName: "challengePopups"
            anchors.fill: parent

            Script { type: "InAppNotificationManager"; property string popupTemplate: "Prefabs/ZureVodor/Common/NotificationPopUp" }
        }
    }
}
