import QtQuick
import Engine
import Kit

// The first scene, which stays loaded for the whole run. Each long-lived service has an Item of its own.
Scene {
    z: 100

    Item { Script { type: "LanguageInitializer"; property int order: -100 } }
    Item { Script { type: "FrameRate" } }
    Item { Script { type: "RateAppService" } }
    Item { Script { type: "QualityManager" } }
    Item { Script { type: "SessionLogic" } }
    Item { Script { type: "AdjustManager" } }
    Item { Script { type: "AdManager" } }
    Item { Script { type: "AdMob"; property bool startsAds: false } }
    Item { Script { type: "Ping" } }
    Item { Script { type: "AndroidAppProcesses" } }
    Item { Script { type: "IntentDataReceiver" } }
    Item { Script { type: "FirebaseMessaging" } }
    Item { Script { type: "UserCountry" } }
    Item { Script { type: "FirebaseFcmToken" } }
    Item { Script { type: "NotificationClickHandler" } }
    Item { Script { type: "NotificationButtonReceiver" } }
    Item { Script { type: "ExternalNotificationManager" } }
    Item { Script { type: "EngagementService"; property bool debugMode: false } }
    Item { Script { type: "LivesManager" } }
    Item { Script { type: "MatchMaking::SmartFoxLobby" } }
    Item {
        Script {
            type: "CurrencyPoolManager"
            property string coinPrefab: "Prefabs/Common/FlyingCoin"
            property string gemPrefab: "Prefabs/Common/FlyingGem"
        }
    }
    Item { Script { type: "S3ProfileImageManager" } }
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

    Item {
        Script { type: "GameSceneManager"; property var splash: splash }
    }

    Item {
        Script { type: "HintManager" }
    }

    Script { id: splash; type: "SplashScreen"; property Item canvas: cover; property Item loadingText: dots }

    Item {
        id: cover
        objectName: "splash"
        anchors.fill: parent
        visible: false

        MouseArea { anchors.fill: parent }
        ScreenBackground {}
        Rays { anchors.centerIn: logo; width: 520; color: Theme.blue; opacity: 0.5 }
        Sprite { id: logo; anchors { centerIn: parent; verticalCenterOffset: -50 } sprite: "Sprites/logo" }
        Spinner { id: spinner; anchors { horizontalCenter: parent.horizontalCenter; top: logo.bottom; topMargin: 70 } }
        Heading {
            id: dots
            objectName: "splashLoadingText"
            anchors { left: parent.horizontalCenter; leftMargin: -52; top: spinner.bottom; topMargin: 16 }
            size: 22
        }
    }
}
