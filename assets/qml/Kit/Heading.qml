import QtQuick
import Engine

// Heavy display type for titles, buttons and numbers.
Label {
    family: Theme.displayFont
    weight: Font.ExtraBold
    size: Theme.headingSize
    color: Theme.text
    caps: true
    align: Qt.AlignHCenter
    valign: Qt.AlignVCenter
    shadow: 2
    shadowColor: Qt.alpha(Theme.ink, 0.6)
}
