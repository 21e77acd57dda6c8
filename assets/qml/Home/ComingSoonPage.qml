import QtQuick
import Engine
import Kit

// Stands in for a tab whose screen is not in this version of the game.
TabScreen {
    id: page

    property alias titleKey: header.key
    property alias textKey: promise.key
    // Without a picture, the card moves down and leaves the middle to the footballer.
    property string picture

    entrances: [entrance]

    ScreenHeader { id: header; y: 6; canGoBack: false }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.picture ? (page.height - height) / 2 : page.height - height - 30
        width: 326
        height: column.height + 36

        Column {
            id: column
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 8

            Showcase { visible: page.picture !== ""; height: 180; picture: page.picture; tint: Theme.blue }
            Heading { width: parent.width; height: 34; key: "Coming_Soon"; size: 28; color: Theme.lime }
            Body { id: promise; width: parent.width; height: 44 }
        }
        Entrance { id: entrance }
    }
}
