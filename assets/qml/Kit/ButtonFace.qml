import QtQuick
import Engine

// The glossy, lipped surface of a button.
Sprite {
    required property Item button
    property string tone
    // The face of a button that takes no taps.
    property string disabledTone: "disabled"

    sprite: Theme.buttonSprite(button.interactable ? tone : disabledTone)
    slice: 12
    color: button.held ? "#D0D0D0" : "white"
}
