import QtQuick
import Engine
import Kit

// The word banners of a match; see InGameCommunication.
Item {
    anchors.fill: parent

    Script {
        type: "InGameCommunication"
        order: -20
        property Item negativeAnimIgc: bad
        property Item positiveAnimIgc: good
        property Item countDownIgc: neutral
    }

    WordBanner { id: bad; objectName: "negativeBanner"; tint: Theme.red }
    WordBanner { id: good; objectName: "positiveBanner"; tint: Theme.green; radiant: true }
    WordBanner { id: neutral; objectName: "countDownBanner"; tint: Theme.blue }
}
