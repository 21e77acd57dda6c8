import QtQuick
import Chat
import Engine
import Kit
import Tutorial

// Everything that is laid over an online match. It keeps to the top and the bottom edge, clear of the pitch.
Item {
    id: hud

    // The scene's SpecialShotManager.
    property var specialShots

    anchors.fill: parent

    Script {
        type: "GamePlay::CanvasManager"

        property Item nonInteractableUI: scoreboard
        property var interactableUI: controls
        property Item inGameCommunication: banners
        property Item loadingSplashScreen: splash
        property Item loadingBar: splash.bar
        property Item tutorial: coaching
        property real finalBowSeconds: 2.5
    }
    Script {
        id: controls
        type: "InteractableUI"

        property Item pauseButton: pause
        property Item menu: pauseMenu
        property Item interactableConsumables: strip
        property Item strikerShootSpeed: speedometer
        property Item transitScreen: black
        property Item waitingForOpponent: waiting
        property Item chatSelectionManager: chat
    }

    DistanceLabel { viewer: "DistanceViewer" }
    TutorialOverlay { id: coaching; titleY: 210 }
    TutorialCaption {}
    WindPanel { id: windPanel; parkedOffset: Qt.point(0, hud.height / 2 - 258) }
    TransitScreen { id: black; duration: 0.9 }

    HurryGlow { id: glow }
    Scoreboard { id: scoreboard; anchors.horizontalCenter: parent.horizontalCenter; y: 12; wind: windPanel; hurryGlow: glow }
    SpeechBubble { id: myBubble; objectName: "playerBubble"; x: scoreboard.x + 28; y: 76 }
    SpeechBubble { id: theirBubble; objectName: "opponentBubble"; x: hud.width - myBubble.x; y: 76; opponent: true }

    Row {
        id: strip
        objectName: "consumables"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        spacing: 14

        Script {
            type: "InteractableConsumables"

            property var specialShots: hud.specialShots
            property Component consumable: ConsumableButton {
                id: button

                Script { type: "Consumable"; property var looks: button.looks }
            }
        }
    }
    Speedometer {
        id: speedometer
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        visible: false
    }
    Well {
        id: waiting
        objectName: "waitingForOpponent"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: pause.verticalCenter }
        width: 236
        height: 40
        radius: height / 2

        Spinner { x: 10; y: 8; width: 24 }
        Heading { anchors { fill: parent; leftMargin: 40; rightMargin: 14 } size: 15; key: "WAITING_FOR_OPPONENT" }
    }
    IconButton {
        id: pause
        objectName: "pauseButton"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 24 }
        glyph: "pause"
    }

    Banners { id: banners }
    QuickChat { id: chat; x: 12; y: pause.y; playerBubble: myBubble; opponentBubble: theirBubble }
    PauseMenu { id: pauseMenu }
    RejoinSplash { id: splash }
}
