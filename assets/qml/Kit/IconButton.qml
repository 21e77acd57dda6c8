import QtQuick
import Engine

// A square button that shows a symbol, or a full-colour picture given by its asset key.
Pressable {
    id: button

    property string tone: "navy"
    property string glyph
    property string picture
    readonly property alias mark: mark

    width: 44
    height: width

    ButtonFace { anchors.fill: parent; button: button; tone: button.tone }
    Sprite {
        id: mark
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        width: button.width * (button.picture ? 0.68 : 0.48)
        height: width
        fit: true
        sprite: button.picture || "Sprites/Glyphs/" + button.glyph
        color: button.tone === "lime" && !button.picture ? Theme.ink : "white"
    }
}
