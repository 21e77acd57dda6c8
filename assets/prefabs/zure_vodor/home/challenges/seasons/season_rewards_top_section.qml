import QtQuick
import Engine
import Kit

// The heads of the season's two tracks.
Item {
    width: parent ? parent.width : 358
    height: 52

    // Glitter over the premium track's head. The list clips its rows, so it keeps to this strip: a sparkle
    // never reaches past the list's edges.
    Item {
        objectName: "premiumGlitter"
        x: parent.width - width; y: 0
        width: (parent.width - 76) / 2
        height: parent.height

        Script {
            type: "PremiumRewardsParticles"
            property string particleTemplate: "Prefabs/ZureVodor/Home/Challenges/Seasons/SeasonSparkle"
            property int count: 16
        }
    }
    Heading {
        x: 0; y: 12
        width: (parent.width - 76) / 2
        height: 28
        key: "Season_Free_Track"
        size: 17
        color: Theme.textSoft
    }
    Row {
        x: parent.width - width - ((parent.width - 76) / 2 - width) / 2
        y: 12
        height: 28
        spacing: 6

        Sprite { width: 26; height: 26; fit: true; sprite: "Sprites/Atlases/Challenges/premium_crown" }
        Heading { width: Math.min(implicitWidth, 120); height: 28; key: "PREMIUM"; size: 17; color: Theme.gold }
    }
}
