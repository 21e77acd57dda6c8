import QtQuick
import Engine

// Running text.
Label {
    family: Theme.bodyFont
    weight: Font.Normal
    size: Theme.bodySize
    color: Theme.textSoft
    align: Qt.AlignHCenter
    valign: Qt.AlignVCenter
    wrap: true
}
