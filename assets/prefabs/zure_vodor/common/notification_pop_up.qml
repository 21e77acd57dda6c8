import QtQuick
import Engine
import Kit

// A friend's challenge, at the top of the home screen: who, how long it stands, and the answer.
Panel {
    id: popup
    objectName: "challengePopup"
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: 12
    width: 358
    height: 112
    tint: "#243BA3"
    visible: false

    // Taps on the popup stay with it.
    MouseArea { anchors.fill: parent }
    Avatar { id: avatar; x: 12; y: 14; width: 64; showLevel: false }
    Body {
        id: message
        objectName: "challengeMessage"
        x: 86; y: 8
        width: parent.width - 98
        height: 48
        size: 15
        color: Theme.text
        align: Qt.AlignLeft
    }
    Body {
        id: timer
        objectName: "challengeCountdown"
        x: 86; y: 60
        width: 90
        height: 40
        size: 14
        color: Theme.gold
        align: Qt.AlignLeft
        wrap: false
    }
    Row {
        x: parent.width - 200
        y: 58
        spacing: 8

        SlantButton { id: reject; objectName: "rejectChallenge"; width: 90; height: 44; tone: "red"; key: "Challenge_Reject" }
        SlantButton { id: accept; objectName: "acceptChallenge"; width: 90; height: 44; tone: "green"; key: "Challenge_Accept" }
    }
    NumberAnimation on y { from: -120; to: 12; duration: 220; easing.type: Easing.OutBack }

    Script { id: picture; type: "FriendProfileImageSetter"; property Item profileImage: avatar.picture }
    Script {
        type: "NotificationPopup"
        property Item messageText: message
        property Item timerText: timer
        property Item confirmButtom: accept
        property Item cancelButton: reject
        property QtObject picture: picture
    }
}
