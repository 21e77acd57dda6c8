import QtQuick
import Engine
import Kit

// The heads of the season's two tracks.
Item {
    width: parent ? parent.width : 358
    height: 40

    // Glitter over the premium track's head.
    Item {
        x: parent.width - (parent.width - 76) / 2; y: -6
        width: (parent.width - 76) / 2
        height: 52

        Script {
            type: "PremiumRewardsParticles"
            property string particleTemplate: "Prefabs/ZureVodor/Home/Challenges/Seasons/SeasonSparkle"
            property int count: 16
        }
    }
    Heading {
        x: 0; y: 6
        width: (parent.width - 76) / 2
        height: 28
        key: "Season_Free_Track"
        size: 17
        color: Theme.textSoft
    }
    Row {
        x: parent.width - width - ((parent.width - 76) / 2 - width) / 2
        y: 6
        height: 28
        spacing: 6

        Sprite { width: 26; height: 26; fit: true; sprite: "Sprites/Atlases/Challenges/premium_crown" }
        Heading { width: Math.min(implicitWidth, 120); height: 28; key: "PREMIUM"; size: 17; color: Theme.gold }
    }
}
