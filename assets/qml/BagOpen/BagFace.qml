import QtQuick
import Engine
import Kit

// The face of a card out of a bag, 200 by 280, over the card's own texture: its name above, the item's
// picture in a burst of light, and what the player got below. The words are large for the card, and take two
// lines where they need them, so that they still read when the end shows a whole bag's cards side by side on a
// small phone.
Item {
    id: face

    // Attribute and ball cards show a level under the picture.
    property bool showsLevel: false

    width: 200
    height: 280

    Rectangle {
        x: 4; y: 8
        width: 192; height: 54
        radius: 12
        color: Qt.alpha(Theme.ink, 0.55)

        Heading { id: header; objectName: "bagCardHeader"; anchors { fill: parent; margins: 4 } size: 24; wrap: true; shadow: 0 }
    }
    Rays { anchors.centerIn: picture; width: 170; color: "white"; opacity: 0.35 }
    Sprite {
        id: picture
        objectName: "bagCardPicture"
        x: 50; y: face.showsLevel ? 66 : 80
        width: 100; height: 100
        fit: true
    }
    Heading {
        id: level
        objectName: "bagCardLevel"
        visible: face.showsLevel
        x: 8; y: 168
        width: 184; height: 32
        size: 22
        color: Theme.gold
        outline: 2; outlineColor: Theme.ink
    }
    Rectangle {
        x: 4; y: 204
        width: 192; height: 68
        radius: 12
        color: Theme.lime

        Heading { id: bottom; objectName: "bagCardBottom"; anchors { fill: parent; margins: 4 } size: 22; wrap: true; shadow: 0; color: Theme.ink; caps: false }
    }

    Script {
        type: "BagFace"
        property Item headerText: header
        property Item titleImage: picture
        property Item levelText: level
        property Item bottomText: bottom
    }
}
