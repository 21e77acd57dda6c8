import QtQuick
import Engine
import Kit

// A named amount on one line.
Well {
    property alias key: name.key
    readonly property alias label: value

    width: parent.width
    height: 36

    Body { id: name; x: 14; width: 150; height: parent.height; size: 14; align: Qt.AlignLeft; wrap: false }
    Heading { id: value; x: 168; width: parent.width - 182; height: parent.height; size: 19; align: Qt.AlignRight; shadow: 0 }
}
