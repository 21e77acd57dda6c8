import QtQuick
import Engine
import Kit

// A plain screen to wait on for an opponent, without stakes or a time limit.
Item {
    readonly property Item opponentPicture: theirs.picture

    objectName: "simpleSearch"
    anchors.fill: parent

    component Seat: Column {
        property alias tint: avatar.tint
        readonly property Item picture: avatar.picture
        readonly property alias name: name

        spacing: Theme.gap

        Avatar { id: avatar; width: 136; showLevel: false }
        Heading { id: name; width: 136; height: 28; caps: false }
    }

    ScreenBackground {}
    IconButton { id: close; x: Theme.margin; y: Theme.margin; tone: "red"; glyph: "close" }
    Row {
        anchors.centerIn: parent
        spacing: 48

        Seat { id: mine }
        Seat { id: theirs; tint: Theme.orange }
    }
    Heading { id: timer; anchors { centerIn: parent; verticalCenterOffset: 150 } width: 340; height: 32 }

    Script {
        type: "UserImage"
        property var userImage: [1, 7, 13, 16, 20, 24].map(number => "Sprites/Atlases/Matchmaking/" + number)
        property Item opponent: theirs.picture
        property Item playerImage: mine.picture
        property Item timer: timer
        property Item playerName: mine.name
        property Item opponentName: theirs.name
        property Item closeButton: close
        property string tickSound: "Navigation"
    }
}
