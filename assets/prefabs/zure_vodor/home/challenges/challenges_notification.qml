import QtQuick
import Kit
import Home

// A daily challenge moved on, told at home above the tab bar, clear of the popups' headings.
ChallengeToast {
    objectName: "challengeToast"
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: Theme.tabBarHeight + 14
    slideFrom: Qt.point(0, -36)
}
