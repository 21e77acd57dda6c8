import QtQuick
import Engine
import Kit
import Home
import Leaderboard

// The leaderboard tab: the daily and the weekly board around the player's own row, with the time to the reset.
TabScreen {
    id: page
    objectName: "leaderboardScreen"

    entrances: [entrance]

    ScreenHeader { id: title; y: 6; key: "LEADERBOARD"; canGoBack: false }

    Item {
        id: header
        anchors.horizontalCenter: parent.horizontalCenter
        y: 62
        width: Math.min(parent.width - 2 * Theme.margin, 358)
        height: 82

        Row {
            id: toggles
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            Tab { id: daily; objectName: "dailyTab"; width: (header.width - 14) / 2; height: 42; key: "Leaderboard_Daily" }
            Tab { id: weekly; objectName: "weeklyTab"; width: (header.width - 14) / 2; height: 42; key: "Leaderboard_Weekly" }
        }
        // The time to the board's reset, with a clock whose hand turns; hidden while no board has given a time,
        // where it would read "Resets in" and nothing.
        Item {
            id: countdown
            objectName: "countdown"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            visible: timer.text !== ""
            width: resets.implicitWidth + timer.implicitWidth + 44
            height: 26

            Rectangle { anchors.fill: parent; radius: height / 2; color: Qt.alpha(Theme.ink, 0.55); border { width: 1; color: Theme.edge } }
            Item {
                id: clock
                property real speed: 0.5
                x: 6; y: 3; width: 20; height: 20
                Glyph { anchors.fill: parent; name: "clock"; color: Theme.lime }
                Rectangle {
                    id: hand
                    x: parent.width / 2 - 1; y: 4; width: 2; height: parent.height / 2 - 3
                    color: Theme.lime
                    transformOrigin: Item.Bottom
                    rotation: visible ? PixelSteps.turn(hand, PixelSteps.time * 90 * clock.speed % 360, height) : 0
                }
            }
            Label { id: resets; x: 30; height: parent.height; key: "Leaderboard_Resets_In"; size: 12; color: Theme.textSoft; valign: Qt.AlignVCenter }
            Heading { id: timer; objectName: "timer"; x: 30 + resets.implicitWidth + 6; height: parent.height; size: 14; caps: false; color: Theme.lime; shadow: 0; align: Qt.AlignLeft }
        }
        Entrance { id: entrance }
    }

    Item {
        id: board
        anchors { fill: parent; topMargin: 152; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: 6 }

        Item {
            id: listHolder
            anchors.fill: parent

            ScrollList {
                id: list
                objectName: "leaderboardList"
                anchors.fill: parent
                spacing: 8
                loading: true
                emptyKey: "Leaderboard_Empty"
                emptyIcon: "trophy"
            }
            // The player's own row, pinned to the edge it has scrolled past.
            RankRow {
                id: pinnedTop
                objectName: "pinnedTop"
                y: 0
                z: 2
                pinned: true
                edge: -1
            }
            RankRow {
                id: pinnedBottom
                objectName: "pinnedBottom"
                y: parent.height - height
                z: 2
                pinned: true
                edge: 1
            }
            Script {
                id: scroll
                type: "Leaderboard::LeaderboardScrollManager"
                property Item scrollView: list.view
                property Item scrollContent: list.rows
                property Item list: list
                property Item topUserRank: pinnedTop
                property Item bottomUserRank: pinnedBottom
                property string rowTemplate: "Prefabs/ZureVodor/Leaderboard/UserRank"
                property string countTemplate: "Prefabs/ZureVodor/Leaderboard/PlayerCount"
            }
        }
        Item {
            id: loading
            objectName: "leaderboardLoading"
            anchors.fill: parent
            Spinner { anchors.centerIn: parent }
        }
    }
    // Holds the name prompt of a guest, over the whole page.
    Item {
        id: namePrompt
        anchors.fill: parent
        visible: false
        z: 5
    }

    Script {
        id: timerScript
        type: "Leaderboard::RefreshTimer"
        property Item timerText: timer
        property Item clock: clock
    }
    Script {
        type: "Leaderboard::LeaderboardManager"
        property Item dailyToggle: daily
        property Item weeklyToggle: weekly
        property var refreshTimer: timerScript
        property var scrollManager: scroll
        property Item loadingScreen: loading
        property Item popup: namePrompt
        property string profilePopup: "Prefabs/ZureVodor/Leaderboard/LeaderboardProfilePanel"
    }
}
