import QtQuick
import Engine
import Kit

// The chat button, and the panel of messages that opens above it.
Item {
    id: chat

    // Offers the phrases for after a match, in place of those for during one.
    property bool gameEnd: false
    property SpeechBubble playerBubble
    property SpeechBubble opponentBubble

    width: opener.width
    height: opener.height

    Script {
        type: "ChatSelectionManager"

        property int chatState: chat.gameEnd ? 1 : 0
        property Item toggle: opener
        property Item chatSelection: panel
        property Item emojiSelector: emojis
        property Item phraseSelector: phrases
        property Item playerChat: chat.playerBubble
        property Item opponentChat: chat.opponentBubble

        property Component emojiButton: Pressable {
            property alias message: face.sprite

            width: 48
            height: width

            Sprite { id: face; anchors.fill: parent }
        }
        property Component phraseButton: Pressable {
            property alias message: phrase.text

            width: 134
            height: 38

            Panel { anchors.fill: parent; radius: 12; tint: Theme.raised }
            Heading { id: phrase; anchors { fill: parent; leftMargin: 7; rightMargin: 7; topMargin: 4; bottomMargin: 4 } size: 16; caps: false; wrap: true }
        }
    }

    IconButton { id: opener; objectName: "chatButton"; checkable: true; tone: checked ? "lime" : "navy"; glyph: "chat" }
    Panel {
        id: panel
        objectName: "chatPanel"
        y: -height - 12
        width: choices.width + 24
        height: choices.height + 24
        visible: false
        tint: Theme.navy

        MouseArea { anchors.fill: parent }
        Column {
            id: choices
            x: 12
            y: 12
            spacing: 10

            Row { id: emojis; spacing: 9 }
            Grid { id: phrases; columns: 2; spacing: 8 }
        }
    }
}
