import QtQuick
import QtQuick.Layouts
import Engine
import Home
import Kit

// The home scene: one tab screen at a time, between the top bar and the tab bar.
Scene {
    // The set's footballer, flags and flares only idle.
    worldOnTheBeat: true

    HomeSet { id: set }

    // Darkens the set behind the logo and the buttons: from the top of the screen, 280 high, 0.9 of navy down
    // to a fifth of the way and then fading out; from the bottom, 290 high, ink rising to 0.85 over the lowest
    // quarter and then fading out. Each is drawn only where it shows, between the top bar and the tab bar, which
    // hide the rest: a blended pixel costs a renderer without a graphics card more than any other.
    Rectangle {
        id: topShade

        readonly property real from: 280
        readonly property real fadesAt: 0.2 * from

        y: screenArea.y + topBar.solidHeight
        width: parent.width
        height: Math.max(0, from - y)
        gradient: Gradient {
            GradientStop {
                position: Math.max(0, (topShade.fadesAt - topShade.y) / topShade.height)
                color: Qt.alpha(Theme.navy, 0.9 * Math.min(1, (topShade.from - topShade.y) / (topShade.from - topShade.fadesAt)))
            }
            GradientStop { position: 1; color: Qt.alpha(Theme.navy, 0) }
        }
    }
    Rectangle {
        id: bottomShade

        readonly property real from: 290
        readonly property real fullAt: 0.75 * from
        // The chosen tab's button stands a little above the bar, with rounded corners.
        readonly property real hiddenBelow: parent.height - (screenArea.y + tabBar.y + 8)

        y: parent.height - from
        width: parent.width
        height: Math.max(0, from - hiddenBelow)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0) }
            GradientStop {
                position: Math.min(1, bottomShade.fullAt / bottomShade.height)
                color: Qt.alpha(Theme.ink, 0.85 * Math.min(1, bottomShade.height / bottomShade.fullAt))
            }
        }
    }
    ScreenBackground { id: picture; objectName: "tabBackground"; visible: false }

    SafeArea {
        id: screenArea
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
