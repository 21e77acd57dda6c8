import QtQuick
import Engine
import Kit
import Customise

// One ball: its picture, name, level, stats and cards. A ball not owned yet waits behind an ad, or behind
// its price when the shop sells it.
Pressable {
    id: card

    width: 104
    height: 148

    component Stat: Row {
        property string attribute
        property alias text: number.text
        property alias color: number.color
        readonly property alias number: number
        spacing: 1

        Sprite { width: 14; height: 14; fit: true; sprite: "Sprites/NonRetina/Common/AttributeIcons/" + attribute }
        Heading { id: number; width: 10; height: 14; size: 12; shadow: 0 }
    }

    Card { id: face; anchors.fill: parent; selected: selectedMark.visible }
    // A name too long for one line at its size takes two, and the picture under it gives up their height.
    Heading {
        id: title
        objectName: "ballName"
        readonly property bool twoLines: visible && implicitHeight > size
        x: 6; y: 4; width: parent.width - 12; height: twoLines ? 27 : 18
        size: 14; shadow: 0
        wrap: true
        lineHeight: 0.9
    }
    Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: title.twoLines ? title.y + title.height : 22; width: height; height: 86 - y; fit: true }
    Well {
        x: 6; y: 88; width: parent.width - 12; height: 20

        Row {
            id: stats
            anchors.centerIn: parent
            spacing: 6

            Stat { id: powerStat; attribute: "power" }
            Stat { id: accuracyStat; attribute: "accuracy" }
            Stat { id: curveStat; attribute: "curve" }
            Stat { id: goalkeepingStat; attribute: "goalkeeping"; visible: false }

        }
    }
    // Large enough to read on the smallest phones ("LEVEL 1", "УРОВЕНЬ 1" at ten pixels at 320x568).
    Heading { id: level; objectName: "ballLevel"; x: 6; y: 108; width: parent.width - 12; height: 16; size: 15; color: Theme.lime; shadow: 0 }
    CardProgress { id: slider; anchors.horizontalCenter: parent.horizontalCenter; y: 126; width: parent.width - 22 }
    Rectangle {
        id: selectedMark
        objectName: "selectedMark"
        // At the corner; beside the ball when the card shows its name, whose line takes the card's whole width.
        anchors { right: parent.right; rightMargin: -6; top: title.visible ? picture.top : parent.top; topMargin: title.visible ? 0 : -6 }
        width: 26; height: 26; radius: 13
        visible: false
        color: Theme.lime
        border { width: 2; color: Theme.ink }

        Glyph { anchors.centerIn: parent; name: "check"; size: 16; color: Theme.ink }
    }
    Rectangle {
        id: adLayer
        objectName: "adLayer"
        anchors.fill: parent
        radius: 14
        visible: false
        color: Qt.alpha(Theme.ink, 0.62)

        // The symbol over the ball, and the offer in place of the stats, which it hides.
        Glyph { anchors.horizontalCenter: parent.horizontalCenter; y: picture.y + (picture.height - 34) / 2; name: "video"; size: 34 }
        Rectangle {
            x: 6; y: 88; width: parent.width - 12; height: 20
            radius: 10
            color: Theme.ink

            Heading { anchors { fill: parent; leftMargin: 5; rightMargin: 5 } key: "Watch_To_Unlock"; size: 12; shadow: 0 }
        }
    }
    Rectangle {
        id: priceLayer
        objectName: "priceLayer"
        anchors.fill: parent
        radius: 14
        visible: false
        color: Qt.alpha(Theme.ink, 0.62)

        Glyph { anchors.horizontalCenter: parent.horizontalCenter; y: picture.y + (picture.height - 30) / 2; name: "lock"; size: 30 }
        Rectangle {
            x: 6; y: 88; width: parent.width - 12; height: 22
            radius: 11
            color: Theme.ink
            border { width: 1; color: Theme.lime }

            Heading { id: price; objectName: "itemPrice"; anchors { fill: parent; leftMargin: 5; rightMargin: 5 } size: 13; shadow: 0 }
        }
    }

    Script {
        id: attributeRow
        type: "CustomiseCardAttribute"
        property Item horizontalLayoutGroup: stats
        property Item powerLayoutElement: powerStat
        property Item accuracyLayoutElement: accuracyStat
        property Item curveLayoutElement: curveStat
        property Item goalKeepingLayoutElement: goalkeepingStat
        property Item powerLevel: powerStat.number
        property Item accuracyLevel: accuracyStat.number
        property Item curveLevel: curveStat.number
        property Item goalKeepingLevel: goalkeepingStat.number
        // An icon alone, or an icon with its number; the gaps between them.
        property real disabledWidth: 14
        property real enabledWidth: 25
        property real disabledSpacing: 12
        property real enabledSpacing: 6
    }
    Script {
        type: "BallCard"
        property Item titleText: title
        property Item levelText: level
        property Item ballPicture: picture
        property Item cardSlider: slider
        property Item selectedIcon: selectedMark
        property Item rewardedAdLayer: adLayer
        property Item priceLayer: priceLayer
        property Item priceText: price
        property QtObject customiseCardAttribute: attributeRow
    }
}
