import QtQuick
import Home

// A daily challenge moved on, told during a match below the scoreboard.
ChallengeToast { objectName: "matchChallengeToast"; y: 150 }
