import QtQuick
import Engine
import Kit

// The challenges: the season level over today's challenges and the achievements. It covers the home tabs.
Item {
    objectName: "challengesPanel"
    anchors.fill: parent

    MouseArea { anchors.fill: parent }
    ScreenBackground {}
    SafeArea {
        Script { type: "SafeArea" }

        ScreenHeader { id: header; y: 14; key: "Challenges" }

        // The season level and the medals towards the next one.
        Panel {
            id: level
            x: Theme.margin
            y: 76
            width: parent.width - 2 * Theme.margin
            height: 84

            Item {
                x: 8; y: 4; width: 76; height: 76

                // A new level: the glow turns for the rest of the visit and flares once.
                Sprite {
                    anchors.centerIn: parent
                    width: 96; height: 96
                    sprite: "Sprites/Effects/glow"
                    opacity: 0.35

                    RotationAnimation on rotation {
                        running: badge.celebrating
                        from: 0; to: 360
                        duration: 5000
                        loops: Animation.Infinite
                    }
                    SequentialAnimation on opacity {
                        running: badge.celebrating
                        NumberAnimation { to: 1; duration: 500 }
                        NumberAnimation { to: 0.35; duration: 500 }
                    }
                }
                Sprite {
                    id: badge
                    property bool celebrating
                    objectName: "levelBadge"
                    anchors.fill: parent
                    fit: true
                    sprite: "Sprites/Atlases/Challenges/season_progress_icon_1"

                    Heading { id: levelNumber; objectName: "seasonLevel"; anchors { fill: parent; topMargin: 14; bottomMargin: 20 } size: 24; shadow: 3 }
                }
            }
            Heading { x: 96; y: 10; width: parent.width - 108; height: 26; key: "Season_Level"; size: 18; align: Qt.AlignLeft }
            ProgressBar {
                id: medals
                objectName: "medalBar"
                x: 96; y: 44
                width: parent.width - 140
                height: 24
                tint: Theme.blue
            }
            Sprite { x: parent.width - 44; y: 36; width: 38; height: 38; fit: true; sprite: "Sprites/Icons/medal" }
        }

        ScrollList {
            id: list
            objectName: "challengesList"
            anchors { fill: parent; topMargin: 176; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: 8 }
            spacing: 16
            loading: true
            emptyKey: "Challenges_Empty"
            emptyIcon: "medal"
        }
    }

    NumberAnimation on opacity { from: 0; to: 1; duration: 160 }
    Script {
        type: "ChallengesManager"
        property Item backButton: header.backButton
        property Item content: list.rows
        property Item scrollView: list
        property Item rewardLevelImage: badge
        property Item levelText: levelNumber
        property Item medalBar: medals
        property Item medalFill: medals.fill
        property Item medalText: medals.label
        property string cardTemplate: "Prefabs/ZureVodor/Home/Challenges/ChallengesPrefab"
        property string refreshTimerTemplate: "Prefabs/ZureVodor/Home/Challenges/ChallengesRefreshTimer"
    }
    Script { type: "ChallengesAnimationManager"; property real claimDuration: 0.6 }
}
