import QtQuick
import Engine
import Kit

// The challenges: the season level over today's challenges and the achievements, or over the season pass;
// the switch at the foot flips between the two. It covers the home tabs.
Item {
    id: panel

    // Set by the switch.
    property bool rewardsShown

    objectName: "challengesPanel"
    anchors.fill: parent

    MouseArea { anchors.fill: parent }
    ScreenBackground {}
    Script { type: "CoversHome" }
    SafeArea {
        Script { type: "SafeArea" }

        ScreenHeader {
            id: header
            y: 14
            key: panel.rewardsShown ? "Season_Pass" : "Challenges"
            // Skip takes the back button's place, and the title the room to its right, where nothing else
            // stands: kept centred on the page, it would shrink to a third of its size.
            titleLabel.anchors.leftMargin: skip.visible ? skip.x + skip.width + 12 : 70
            titleLabel.anchors.rightMargin: skip.visible ? Theme.margin : 70
        }
        // Once the season is over, the way back leads on to the next one.
        SlantButton {
            id: skip
            objectName: "skipButton"
            x: Theme.margin; y: 22
            width: 116; height: 40
            tone: "orange"
            key: "SKIP"
            visible: false
        }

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
                    id: levelGlow
                    anchors.centerIn: parent
                    width: 96; height: 96
                    sprite: "Sprites/Effects/glow"
                    opacity: 0.35

                    rotation: badge.celebrating && visible ? PixelSteps.turn(levelGlow, PixelSteps.time * 360 / 5 % 360, width / 2) : 0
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

                    // Set by code at a level-up: the number that rises away as the new one rises into its place.
                    property string leavingLevel
                    property int rises

                    Item {
                        anchors { fill: parent; topMargin: 14; bottomMargin: 20 }
                        clip: true

                        Heading {
                            id: levelNumber
                            objectName: "seasonLevel"
                            width: parent.width; height: parent.height
                            size: 24; shadow: 3
                            transform: Translate { id: arriving }
                        }
                        Heading {
                            id: leavingNumber
                            width: parent.width; height: parent.height
                            size: 24; shadow: 3
                            text: badge.leavingLevel
                            opacity: 0
                            transform: Translate { id: leaving }
                        }
                    }
                    onRisesChanged: rise.restart()

                    ParallelAnimation {
                        id: rise
                        NumberAnimation { target: leavingNumber; property: "opacity"; from: 1; to: 0; duration: 1000 }
                        NumberAnimation { target: leaving; property: "y"; from: 0; to: -levelNumber.height; duration: 1000 }
                        NumberAnimation { target: levelNumber; property: "opacity"; from: 0; to: 1; duration: 1000 }
                        NumberAnimation { target: arriving; property: "y"; from: levelNumber.height; to: 0; duration: 1000 }
                    }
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

        // The season's number and the time left in it, over the season pass.
        Item {
            id: cover
            objectName: "seasonCover"
            x: Theme.margin; y: 168
            width: parent.width - 2 * Theme.margin
            height: 50
            visible: panel.rewardsShown

            Sprite { x: 0; y: 2; width: 46; height: 46; fit: true; sprite: "Sprites/Atlases/Challenges/season" }
            Heading { id: seasonNumber; objectName: "seasonNumber"; x: 54; y: 0; width: parent.width - 226; height: 50; size: 22; align: Qt.AlignLeft }
            Well {
                id: timeWell
                x: parent.width - width; y: 8
                width: 166; height: 34
                radius: 17

                Row {
                    id: countdown
                    objectName: "seasonCountdown"
                    anchors.centerIn: parent
                    spacing: 6

                    Glyph { name: "clock"; size: 18; color: Theme.lime; anchors.verticalCenter: parent.verticalCenter }
                    Heading { id: timeLeft; objectName: "seasonTimeLeft"; width: Math.min(implicitWidth, 130); height: 30; size: 16; caps: false; shadow: 0 }
                }
                Heading { id: ended; objectName: "seasonEnded"; anchors { fill: parent; margins: 4 } key: "Season_Ended"; size: 15; color: Theme.orange; shadow: 0; visible: false }
            }
        }

        ScrollList {
            id: list
            objectName: "challengesList"
            anchors {
                fill: parent
                topMargin: panel.rewardsShown ? 226 : 176
                leftMargin: Theme.margin; rightMargin: Theme.margin
                // The teaser has room of its own below the list while it is up.
                bottomMargin: teaser.visible ? 154 : 76
            }
            spacing: panel.rewardsShown ? 0 : 30
            topPadding: panel.rewardsShown ? 0 : 30
            bottomPadding: panel.rewardsShown ? 0 : 30
            loading: true
            emptyKey: "Challenges_Empty"
            emptyIcon: "medal"
        }

        // The next notable premium reward further down; a tap scrolls to it.
        Item {
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.margin; bottomMargin: 80 }
            width: 196; height: 70
            clip: true

            Pressable {
                id: teaser
                objectName: "rewardTeaser"
                width: parent.width; height: parent.height
                visible: false

                Panel { anchors.fill: parent; tint: "#5B2BA8"; border.color: Theme.gold }
                Item {
                    x: 6; y: 5; width: 60; height: 60

                    Sprite {
                        id: teaserGlow
                        anchors.centerIn: parent
                        width: 78; height: 78
                        sprite: "Sprites/Effects/glow"
                        opacity: 0.6
                        rotation: teaser.visible ? PixelSteps.turn(teaserGlow, PixelSteps.time * 360 / 8 % 360, width / 2) : 0
                    }
                    Sprite { id: teaserPicture; anchors.fill: parent; fit: true }
                }
                Heading { x: 72; y: 6; width: parent.width - 80; height: 18; key: "Season_Teaser_Title"; size: 12; color: Theme.gold; align: Qt.AlignLeft; shadow: 0 }
                Heading { id: teaserText; objectName: "teaserText"; x: 72; y: 24; width: parent.width - 80; height: 40; size: 14; caps: false; align: Qt.AlignLeft; wrap: true }
            }
        }

        // Flips between the season pass and the challenges.
        Row {
            id: toggle
            objectName: "rewardChallengeToggle"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            spacing: 10

            Tab { id: rewardsTab; objectName: "rewardsToggle"; width: 160; height: 48; key: "Rewards"; autoExclusive: false; checkable: false; opacity: interactable ? 1 : 0.5 }
            Tab { id: challengesTab; objectName: "challengesToggle"; width: 160; height: 48; key: "Challenges"; autoExclusive: false; checkable: false; opacity: interactable ? 1 : 0.5 }
        }
    }

    // The screen fades in as the cover's texts slide into their places; the list scrolls once they are there.
    Script {
        type: "ChallengesUIManager"
        property Item scrollView: list.view
        property Item seasonNumberText: seasonNumber
        property Item seasonTimeText: timeWell
        property real coverSlide: 48
        property real fadeSeconds: 0.16
    }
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
    Script {
        type: "SeasonsManager"
        order: 1
        property Item content: list.rows
        property Item scrollView: list.view
        property Item seasonCover: cover
        property Item seasonNoText: seasonNumber
        property Item timerText: timeLeft
        property Item timerCountdown: countdown
        property Item timerEnded: ended
        property Item rewardTeaser: teaser
        property Item teaserPicture: teaserPicture
        property Item teaserText: teaserText
        property Item backButton: header.backButton
        property Item skipButton: skip
        property string headerTemplate: "Prefabs/ZureVodor/Home/Challenges/Seasons/SeasonRewardsTopSection"
        property string rowTemplate: "Prefabs/ZureVodor/Home/Challenges/Seasons/SeasonRewardsSectionPrefab"
        property string markerTemplate: "Prefabs/ZureVodor/Home/Challenges/Seasons/CurrentLevelBorderImage"
    }
    Script {
        type: "RewardChallengeToggle"
        order: 2
        property Item panel: panel
        property Item rewardsToggle: rewardsTab
        property Item challengesToggle: challengesTab
    }
}
