import QtQuick
import Engine
import Kit

// The face of a card out of a bag, 200 by 280, over the card's own texture: its name above, the item's
// picture in a burst of light, and what the player got below.
Item {
    id: face

    // Attribute and ball cards show a level under the picture.
    property bool showsLevel: false

    width: 200
    height: 280

    Rectangle {
        x: 12; y: 12
        width: 176; height: 46
        radius: 12
        color: Qt.alpha(Theme.ink, 0.55)

        Heading { id: header; objectName: "bagCardHeader"; anchors { fill: parent; margins: 6 } size: 22; shadow: 0 }
    }
    Rays { anchors.centerIn: picture; width: 190; color: "white"; opacity: 0.35 }
    Sprite {
        id: picture
        objectName: "bagCardPicture"
        x: 40; y: face.showsLevel ? 66 : 76
        width: 120; height: 120
        fit: true
    }
    Heading {
        id: level
        objectName: "bagCardLevel"
        visible: face.showsLevel
        x: 20; y: 190
        width: 160; height: 30
        size: 20
        color: Theme.gold
        outline: 2; outlineColor: Theme.ink
    }
    Rectangle {
        x: 12; y: 226
        width: 176; height: 42
        radius: 12
        color: Theme.lime

        Heading { id: bottom; objectName: "bagCardBottom"; anchors { fill: parent; margins: 6 } size: 17; shadow: 0; color: Theme.ink; caps: false }
    }

    Script {
        type: "BagFace"
        property Item headerText: header
        property Item titleImage: picture
        property Item levelText: level
        property Item bottomText: bottom
    }
}
