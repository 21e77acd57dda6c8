import QtQuick
import Home

// A daily challenge moved on, told during a match between the scoreboard and the word banners, so that it
// covers neither, nor the goal below them.
ChallengeToast { objectName: "matchChallengeToast"; y: 90 }
