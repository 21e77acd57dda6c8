import QtQuick
import Engine
import Kit

// A prize of the wheel claimed in one tap, without the reward popup: the amount runs down into the balance
// and the panel goes.
Item {
    id: panel
    objectName: "spinClaimPanel"
    anchors.fill: parent

    PopupFrame {
        id: frame
        key: "SPIN_WHEEL"
        closable: false
        content: [
            Showcase { id: showcase; height: 150 },
            Heading {
                id: amount
                objectName: "rewardText"
                width: frame.contentWidth
                height: 48
                size: 34
                caps: false
            },
            SlantButton {
                id: claim
                objectName: "claimButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                tone: "green"
                key: "CLAIM"
            }
        ]
    }

    Script {
        type: "SpinRewardClaimPopUp"
        property Item rewardText: amount
        property Item rewardImage: showcase.mark
        property Item claimButton: claim
        property Item claimLabel: claim.label
    }
}
