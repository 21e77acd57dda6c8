import QtQuick
import Engine

// A bar of fillers, the player's level, then the ball's bonus, then what is still to gain. No screen shows
// it: its test does.
Row {
    objectName: "attributeFill"
    width: parent ? parent.width : 240
    height: 14
    spacing: 5

    Script {
        type: "AttributeFill"
        property Component filler: Sprite { objectName: "filler"; width: 10; height: 14; sprite: "Sprites/UI/Home/Profile/FillerEmpty" }
    }
}
