import QtQuick

// The striker of a match scene.
DressedFootballer {
    controller: "Animators/Striker"
}
