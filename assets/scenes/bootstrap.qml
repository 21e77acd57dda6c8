import QtQuick
import Engine

// The first scene, which stays loaded for the whole run. Each long-lived service has an Item of its own.
Scene {
    z: 100

    Item { Script { type: "LanguageInitializer"; property int order: -100 } }
    Item { Script { type: "FrameRate" } }
    Item {
        Script {
            type: "AudioManager"
            property var staticSounds: ["BackgroundMusic", "StadiumAmbiance", "PracticeAmbience", "Cheer", "LoseApplause"]
            property var preLoadedSounds: ["Navigation", "Hiss", "StartShuffle", "LoopShuffle", "ExpSwish"]
        }
    }
    Item {
        Script {
            type: "SpriteAtlasManager"
            property var spriteAtlas: [
                { name: "Home" }, { name: "Challenges" }, { name: "Social" }, { name: "Leaderboard" },
                { name: "Loading" }, { name: "Matchmaking" }, { name: "Gameplay" }, { name: "GameEnd" }
            ]
        }
    }
}
