import QtQuick
import Engine
import Kit

// Paper scraps that flutter down over their parent as `progress` goes from 0 to 1.
Item {
    id: shower

    property real progress: 0

    anchors.fill: parent
    visible: progress > 0 && progress < 1

    Repeater {
        model: 44

        Rectangle {
            // Irrational steps scatter the scraps evenly, and the same way every time.
            readonly property real across: index * 0.618 % 1
            readonly property real lag: index * 0.414 % 1
            readonly property real fall: shower.progress * 2 - lag

            x: shower.width * across + 22 * Math.sin(fall * 11 + index)
            y: (shower.height + 40) * fall - 20
            width: 8
            height: 3 + 11 * Math.abs(Math.sin(fall * 17 + index))
            rotation: index * 47 + fall * 620
            antialiasing: true
            color: [Theme.lime, Theme.gold, Theme.red, Theme.blue, Theme.text, Theme.purple][index % 6]
        }
    }
}
