import QtQuick
import Engine
import Kit
import Home

// The player's own profile page.
PopupFrame {
    id: frame
    objectName: "profilePanel"
    key: "Profile_Title"
    content: [
        Column {
            width: frame.contentWidth
            spacing: 6

            Item {
                width: parent.width
                height: 96

                Avatar { id: avatar; width: 84 }
                Heading {
                    id: name
                    x: 106
                    width: parent.width - x - 52
                    height: 84
                    size: 30
                    caps: false
                    align: Qt.AlignLeft
                }
                IconButton {
                    id: editButton
                    objectName: "editUserDetailsButton"
                    x: parent.width - width
                    y: 20
                    tone: "blue"
                    glyph: "edit"
                }
            }
            StatRow { id: medalsRow; key: "Profile_Medals" }
            StatRow { id: lifetimeRow; key: "Profile_Lifetime_Coins" }
            StatRow { id: balanceRow; key: "Profile_Balance" }
            Entrance {}
            Script {
                id: info
                type: "ProfileInfo"
                property Item profile: avatar.picture
                property Item playerName: name
                property Item playerLevel: avatar.levelLabel
                property Item medals: medalsRow.label
                property Item lifetimeCoins: lifetimeRow.label
                property Item balance: balanceRow.label
                property Item editUserDetailsButton: editButton
                property string changeProfilePanel: "Prefabs/ZureVodor/Home/ChangeProfileImageNamePanel"
            }
        },
        Heading { width: frame.contentWidth; height: 22; key: "Profile_Career"; size: 20 },
        Grid {
            columns: 3
            spacing: 6

            StatTile { id: matches; key: "Profile_Matches" }
            StatTile { id: ratio; objectName: "winRatio"; key: "Profile_Win_Ratio" }
            StatTile { id: streak; key: "Profile_Win_Streak" }
            StatTile { id: wins; key: "Profile_Matches_Won" }
            StatTile { id: coinsWon; objectName: "coinsWon"; key: "Profile_Coins_Won" }
            StatTile { id: level; key: "Profile_Highest_Level" }
            Entrance {}
            Script {
                id: stats
                type: "ProfileStats"
                property Item totalMatches: matches.label
                property Item winRatio: ratio.label
                property Item winStreak: streak.label
                property Item matchesWon: wins.label
                property Item totalCoinsWon: coinsWon.label
                property Item highestLevel: level.label
            }
        }
    ]

    Script { type: "Profile"; property QtObject playerProfile: info; property QtObject career: stats }
    Script { type: "ProfilePopup"; property Item closeButton: frame.closeButton }
}
