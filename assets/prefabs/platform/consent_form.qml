import QtQuick
import Engine
import Kit

// The local consent service's form. The two answers are offered on equal terms.
Rectangle {
    objectName: "ConsentForm"
    anchors.fill: parent
    z: 1000
    color: Qt.alpha(Theme.ink, 0.82)

    MouseArea { anchors.fill: parent }
    PopupFrame {
        id: frame
        key: "Consent_Title"
        closable: false
        content: [
            Showcase { picture: "Sprites/Adverts/shield"; tint: Theme.blue; height: 116 },
            Body { width: frame.contentWidth; key: "Consent_Question"; size: 16; color: Theme.text },
            Body { width: frame.contentWidth; key: "Consent_Details"; size: 13 },
            SlantButton { id: accept; objectName: "Accept"; x: 10; width: frame.contentWidth - 20; height: 50; tone: "blue"; key: "Consent_Accept" },
            SlantButton { id: decline; objectName: "Decline"; x: 10; width: frame.contentWidth - 20; height: 50; tone: "blue"; key: "Consent_Decline" }
        ]
    }
    Script { type: "ConsentForm"; property Item acceptButton: accept; property Item declineButton: decline }
}
