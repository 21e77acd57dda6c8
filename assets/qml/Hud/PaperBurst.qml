import QtQuick
import Kit

// Scraps of paper that fly apart from this point, tumble and sink, as `progress` runs from 0 to 1.
Item {
    id: burst

    property real progress: 0
    readonly property real spread: 1 - Math.pow(1 - progress, 4)
    readonly property real fall: 70 * progress * progress
    readonly property var colors: [Theme.gold, "white", Theme.lime, "#ff5a7a", "#4fc3f7"]

    visible: progress > 0

    Repeater {
        model: 36

        Rectangle {
            required property int index
            // The golden angle scatters them evenly.
            readonly property real heading: index * 2.4
            readonly property real reach: 125 + index * 37 % 110

            x: Math.cos(heading) * reach * burst.spread
            y: Math.sin(heading) * reach * 0.85 * burst.spread + burst.fall
            width: 13
            height: 7
            rotation: index * 47 + burst.progress * (index % 2 ? 520 : -400)
            color: burst.colors[index % burst.colors.length]
            antialiasing: true
        }
    }
}
