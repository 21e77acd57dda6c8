import QtQuick
import Engine
import Kit

// A player's picture and name, before a match and after it.
Item {
    id: card

    property color tint: Theme.lime
    // What lies over the picture, inside its frame.
    property alias overlay: window.data
    // The PortraitReel among that, if any.
    property Item reel

    width: 150
    height: 190

    Rectangle { anchors { fill: parent; margins: -3; bottomMargin: -7 } radius: 21; color: Theme.ink }
    Panel { anchors.fill: parent; radius: 18; tint: Theme.raised; border { width: 3; color: card.tint } }
    Item {
        id: window
        x: 10; y: 10
        width: 130; height: 130

        Sprite { id: picture; objectName: "portrait"; anchors.fill: parent; crop: true; sprite: "Sprites/NonRetina/MatchMaking/Shuffle/27" }
    }
    // Rounds off the corners of whatever the window shows.
    Rectangle { anchors { fill: window; margins: -4 } radius: 14; color: "transparent"; border { width: 5; color: Theme.ink } }
    Heading { id: name; objectName: "playerName"; x: 10; y: 148; width: 130; height: 34; size: 22; caps: false; text: "? ? ?" }

    Script { type: "PlayerMatchMaking"; property Item profile: picture; property Item name: name; property Item shuffleAnimation: card.reel }
}
