import QtQuick
import Engine
import Kit

// The passing offer of more shots for an ad.
HudPopup {
    objectName: "extraShotsPopup"
    key: "Out_of_shots"
    content: [
        Spotlight {
            id: subject
            height: 130
            tint: Theme.lime

            Icon { x: 62; y: 40; name: "ball"; size: 70; rotation: -20 }
            Icon { x: 168; y: 40; name: "ball"; size: 70; rotation: 25 }
            Icon { anchors.centerIn: parent; name: "ball"; size: 100 }
            Heading { id: count; x: 168; y: 78; size: 48; color: Theme.lime; outline: 3; outlineColor: Theme.ink; rotation: -8 }
        },
        Heading { id: offer; width: parent.width; size: 24; caps: false },
        ProgressBar { id: countdown; width: parent.width; height: 16; tint: Theme.orange },
        SlantButton { id: watch; objectName: "watchButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 250; height: 60; glyph: "video"; key: "Watch_video" }
    ]

    Script {
        type: "ExtraShotsRewardPopup"

        property Item shineEffect: subject.shine
        property Item rewardCountText: count
        property Item rewardAssignText: offer
        property Item progressBar: countdown.fill
        property Item watchButton: watch
    }
}
