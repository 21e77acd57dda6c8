import QtQuick
import Engine
import Hud
import Kit
import Tutorial

// Everything that is laid over a practice level.
Item {
    id: hud

    // The scene's CelebratoryAnimPractice.
    property var confetti
    readonly property Item tutorial: coaching
    readonly property Item multiplierLabel: multiplier

    objectName: "practiceHud"
    anchors.fill: parent

    Script {
        type: "PracticeMode::PracticeModeCanvasManager"

        property Item shootBallCounter: shots
        property Item playerTargetCounter: goals
        property Item levelObjective: objective
        property Item backButton: back
        property Item speedometer: dial
        property Item windPanel: wind
        property Item transitScreen: curtain
        property var confetti: hud.confetti
        property Item inGameCommunication: banners
        property Item levelCompletePopup: complete
        property Item levelFailedPopup: failed
        property Item extraShotsRewardPopup: extraShots
        property Item loseLifePopup: loseLife
    }

    Heading { id: multiplier; objectName: "multiplier"; width: 90; height: 40; size: 34; color: Theme.gold; visible: false }
    Item {
        anchors.fill: parent
        // The tutorial's arrow starts in the same place.
        opacity: coaching.swipeObject.visible ? 0 : 1

        DistanceLabel { viewer: "StarDistanceViewer" }
    }
    TutorialOverlay { id: coaching }
    WindPanel { id: wind; parkedOffset: Qt.point(0, hud.height / 2 - 212) }
    // Below where the wind parks and the coaching speaks, above the goal.
    LevelObjective {
        id: objective
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(hud.height / 2 + wind.anchors.verticalCenterOffset + wind.height / 2 - wind.parkedOffset.y,
                    coaching.titlePanel.visible ? coaching.titlePanel.y + coaching.titlePanel.height : 0) + 12
    }

    SafeArea {
        IconButton { id: back; objectName: "backButton"; x: 12; y: 12; glyph: "back" }
        LevelGoals { id: goals; anchors.horizontalCenter: parent.horizontalCenter; y: 12 }
        ShotsLeft { id: shots; anchors { left: parent.left; bottom: parent.bottom; leftMargin: 12; bottomMargin: 18 } }
        Speedometer { id: dial; anchors { right: parent.right; bottom: parent.bottom; rightMargin: 10; bottomMargin: 14 } visible: false }
    }

    // The result popups stand on it, so it is more than black.
    TransitScreen { id: curtain; duration: 1.4; opacity: 1; ScreenBackground {} }
    Banners { id: banners }
    ResultPopup { id: complete; won: true }
    ResultPopup { id: failed; won: false }
    // Lives can be topped up between levels too.
    SafeArea { LivesCounter { anchors { right: parent.right; rightMargin: 10 } y: 12 } }
    ExtraShotsPopup { id: extraShots }
    LoseLifePopup { id: loseLife }
}
