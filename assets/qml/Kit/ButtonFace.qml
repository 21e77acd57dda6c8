import QtQuick
import Engine

// The glossy, lipped surface of a button.
Sprite {
    required property Item button
    property string tone

    sprite: Theme.buttonSprite(button.interactable ? tone : "disabled")
    slice: 12
    color: button.held ? "#D0D0D0" : "white"
}
