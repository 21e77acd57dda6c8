import QtQuick
import Engine
import Kit

// The league ladder, the highest league first, with the player's picture on the league last shown.
Item {
    id: panel
    objectName: "leaguePanel"
    anchors.fill: parent

    MouseArea { anchors.fill: parent }
    ScreenBackground {}
    Script { type: "CoversHome" }
    SafeArea {
        Script { type: "SafeArea" }

        ScreenHeader { id: header; y: 14; key: "League_Title" }

        Flickable {
            id: view
            objectName: "leagueLadder"
            anchors { fill: parent; topMargin: 80; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: 90 }
            contentHeight: cards.height + 24
            flickableDirection: Flickable.VerticalFlick
            clip: true

            Column { id: cards; y: 12; width: view.width }
            // The player's marker rides on the track beside the circles.
            Item {
                id: marker
                objectName: "leagueMarker"
                width: 58; height: 58
                z: 3

                Avatar { id: avatar; anchors.fill: parent; showLevel: false; tint: Theme.lime }
            }
        }
        Heading {
            id: result
            objectName: "leagueResult"
            property bool shown
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 78 + (shown ? 0 : 30)
            width: parent.width - 40
            height: 56
            size: 40
            italic: true
            shadow: 4
            opacity: shown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 500 } }
            Behavior on y { NumberAnimation { duration: 500; easing.type: Easing.OutBack } }
        }
    }

    NumberAnimation on opacity { from: 0; to: 1; duration: 500 }
    NumberAnimation on scale { from: 0; to: 1; duration: 500; easing.type: Easing.OutBack }
    Script {
        type: "LeaguesManager"
        property Item backButton: header.backButton
        property Item scrollView: view
        property Item leaguesParent: cards
        property Item profile: marker
        property Item profilePicture: avatar.picture
        property Item resultText: result
        property string cardTemplate: "Prefabs/ZureVodor/Leagues/LeagueCard"
    }
}
