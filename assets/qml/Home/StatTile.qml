import QtQuick
import Engine
import Kit

// A career figure above its name.
Well {
    property alias key: name.key
    readonly property alias label: value

    width: 96
    height: 66

    Heading { id: value; x: 6; y: 8; width: parent.width - 12; height: 30; color: Theme.lime; shadow: 0 }
    Body { id: name; x: 4; y: 37; width: parent.width - 8; height: 26; size: Theme.captionSize }
}
