import QtQuick
import Engine
import Kit

// A finished board's prize: the rank won on a crowned medallion, the board, a sentence and the claim.
Item {
    id: panel
    objectName: "leaderboardReward"
    anchors.fill: parent

    PopupFrame {
        id: frame
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
        key: "Leaderboard_Reward_Title"
        closable: false
        spacing: 10
        content: [
            Item {
                width: frame.contentWidth
                height: 176

                Rays {
                    anchors.centerIn: parent
                    width: 250
                    opacity: 0.5
                }
                Sprite {
                    id: crown
                    objectName: "crown"
                    anchors.centerIn: parent
                    width: 168; height: 168
                    fit: true
                    sprite: "Sprites/Atlases/Leaderboard/ranking_frame_regular"

                    Heading {
                        id: rank
                        objectName: "crownRank"
                        x: parent.width * 0.3; y: parent.height * 0.45
                        width: parent.width * 0.4; height: parent.height * 0.34
                        size: text.length > 2 ? 28 : 40
                        color: Theme.gold
                        shadow: 3
                    }
                }
            },
            Heading { id: header; objectName: "boardHeader"; width: frame.contentWidth; height: 34; size: 24; color: Theme.lime; caps: true },
            Body { id: description; objectName: "description"; width: frame.contentWidth; height: 60; wrap: true; valign: Qt.AlignTop },
            SlantButton {
                id: collect
                objectName: "collectButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 230
                height: 64
                tone: "green"
                key: "Leaderboard_Collect"
            }
        ]
    }

    Script {
        type: "Leaderboard::LeaderboardRewardPopup"
        property Item crownImage: crown
        property Item crownRankText: rank
        property Item contentHeader: header
        property Item descriptionText: description
        property Item button: collect
    }
}
