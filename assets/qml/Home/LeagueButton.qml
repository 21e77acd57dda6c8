import QtQuick
import Engine
import Kit

// The home screen's league: its emblem and name in the league's colour. Hidden before the first match, and
// until the league has arrived; the holder stays active so that its script can wait for it.
Item {
    id: holder

    property bool shown
    property bool ready

    width: 98
    height: 84

    Pressable {
        id: button
        objectName: "leagueButton"
        anchors.fill: parent
        visible: holder.shown && holder.ready

        ButtonFace { anchors.fill: parent; button: button; tone: "navy" }
        Sprite {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 50; height: 50
            fit: true
            objectName: "leagueEmblem"
            sprite: "Sprites/Atlases/Leaderboard/league_emblem_0"
        }
        Heading { id: name; objectName: "leagueName"; x: 4; y: 54; width: parent.width - 8; height: 22; size: 13 }
    }

    Script {
        type: "LeagueButton"
        property Item button: button
        property Item leagueText: name
        property Item buttonImage: emblem
        property string leaguePanel: "Prefabs/ZureVodor/Leagues/LeaguePanel"
    }
}
