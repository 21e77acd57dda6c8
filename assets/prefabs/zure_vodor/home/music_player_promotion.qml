import QtQuick
import Engine
import Kit

// The banner that advertises our music player.
Item {
    objectName: "promotionBanner"
    anchors.centerIn: parent
    width: 330
    height: 500

    Item {
        id: card
        anchors.fill: parent

        // Keeps taps on the card from reaching the backdrop.
        MouseArea { anchors.fill: parent }
        Rectangle { anchors { fill: parent; margins: -3; bottomMargin: -8 } radius: 29; color: Theme.ink }
        Panel { anchors.fill: parent; radius: 26; tint: "#6A35DB" }
        Heading { x: 40; y: 22; width: parent.width - 80; height: 20; key: "Promotion_From_Us"; size: 14; color: Theme.lime }
        Showcase { y: 56; height: 190; picture: "Sprites/Adverts/music_player"; tint: "#FF9BD0" }
        Heading { x: 20; y: 252; width: parent.width - 40; height: 42; text: "BRELLIX MUSIC"; caps: false; size: Theme.titleSize }
        Column {
            x: 42
            y: 304
            spacing: 6

            Repeater {
                model: ["Promotion_Offline", "Promotion_Equaliser", "Promotion_Playlists"]

                Row {
                    spacing: 10

                    Glyph { y: 4; name: "check"; size: 18; color: Theme.lime }
                    Body { width: 228; height: 26; key: modelData; color: Theme.text; align: Qt.AlignLeft; wrap: false }
                }
            }
        }
        SlantButton {
            id: install
            objectName: "installButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            width: 250
            height: 60
            key: "Promotion_Install"
        }
        IconButton { id: close; objectName: "closeButton"; x: parent.width - width + 8; y: -14; width: 40; tone: "red"; glyph: "close" }
    }
    Script {
        type: "MusicPlayerPromotion"
        property Item bgImage: card
        property Item closeButton: close
        property Item installButton: install
    }
}
