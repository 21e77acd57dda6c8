import QtQuick
import Engine
import Hud
import Match
import Tutorial

// An online match. The stadium is a scene of its own, underneath.
MatchScene {
    id: scene

    mode: MatchScene.Gameplay

    // The match starts only after all that follows it, and the client after the match.
    Script { type: "GameManager"; order: 10; property Item notificationParent: matchHud }
    Script {
        type: "FootballGameNetwork"
        order: 20

        property Item hud: matchHud
        property var specialShots: effects
        property var celebration: confetti
    }
    Script { type: "Tutorial::TutorialManager"; property Item hud: matchHud; property var highlight: ring }

    SpecialEffects { id: effects; football: scene.football }
    Celebration { id: confetti }
    HighlightRing { id: ring }
    MatchHud { id: matchHud; specialShots: effects }
}
