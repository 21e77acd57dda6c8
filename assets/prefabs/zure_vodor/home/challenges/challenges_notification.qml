import QtQuick
import Home

// A daily challenge moved on, told at home below the top bar.
ChallengeToast { objectName: "challengeToast"; y: 118 }
