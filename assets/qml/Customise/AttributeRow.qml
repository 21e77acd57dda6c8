import QtQuick
import Engine
import Kit

// One attribute of the attribute popup and of the stats panel: its level, a bar, and what a change would do
// to it. `value` is the bar's lower layer; `coloured` reaches further, in `tone`, when a change raises or
// lowers the level. `reserve` keeps room at the right for the increment.
Item {
    id: row

    property alias value: bar.value
    property alias caption: bar.caption
    property string attribute
    property real coloured
    property color tone: Theme.lime
    property alias count: countText.text
    property alias increment: incrementText.text
    property alias arrow: arrowGlyph.visible
    property bool falls
    property real reserve: 56

    width: parent.width
    height: 30
    visible: false

    Sprite { width: 30; height: 30; fit: true; sprite: "Sprites/NonRetina/Common/AttributeIcons/" + attribute }
    Heading { id: countText; x: 34; width: 22; height: 30; size: 18; shadow: 0 }
    ProgressBar {
        id: bar
        x: 60
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - row.reserve

        Rectangle {
            id: colouredBar
            readonly property real inner: bar.width - 6 - height
            x: 3 + height / 2 + inner * Math.min(1, bar.value)
            y: 3
            width: Math.max(0, inner * (Math.min(1, row.coloured) - Math.min(1, bar.value)))
            height: bar.height - 6
            visible: row.coloured > bar.value
            radius: 3
        }
    }
    Row {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 2

        Glyph { id: arrowGlyph; name: "arrow"; size: 16; visible: false; color: row.tone; rotation: row.falls ? 180 : 0 }
        Heading { id: incrementText; width: 30; height: 24; size: 16; color: row.tone; shadow: 0; visible: text !== "" }
    }

    Script {
        type: "CustomisePopupAttribute"
        property Item count: countText
        property Item increment: incrementText
        property Item incrementArrow: arrowGlyph
        property Item baseSlider: bar.fill
        property Item colouredSlider: colouredBar
    }
}
