import QtQuick
import Engine

// The game's button: a leaning face with a caption and, before it, an optional picture or symbol.
Pressable {
    id: button

    property string tone: "lime"
    property alias disabledTone: face.disabledTone
    property alias key: caption.key
    property alias caption: caption.text
    // The asset key of a full-colour picture.
    property string picture
    // The name of a symbol, drawn in the caption's colour.
    property string glyph
    property real textSize: Math.round(height * 0.42)
    // Whether a long caption may take two lines, when that shows it larger.
    property alias wrap: caption.wrap
    readonly property alias label: caption
    readonly property alias face: face

    readonly property bool darkText: tone === "lime" && interactable

    width: 200
    height: 54

    ButtonFace {
        id: face
        anchors.fill: parent
        button: button
        tone: button.tone
        transform: Slant { height: button.height }
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: button.held ? -1 : -2
        spacing: 7

        Sprite {
            id: mark
            anchors.verticalCenter: parent.verticalCenter
            visible: sprite !== ""
            width: button.height * (button.picture ? 0.62 : 0.42)
            height: width
            fit: true
            sprite: button.picture || (button.glyph ? "Sprites/Glyphs/" + button.glyph : "")
            color: button.picture ? "white" : caption.color
        }
        Heading {
            id: caption
            width: Math.min(implicitWidth, button.width - 28 - (mark.sprite !== "" ? mark.width + 7 : 0))
            height: button.height - 12
            size: button.textSize
            wrap: true
            color: button.darkText ? Theme.ink : button.interactable ? Theme.text : "#4A5268"
            shadow: button.darkText || !button.interactable ? 0 : 2
        }
    }
}
