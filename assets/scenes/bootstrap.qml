import QtQuick
import Engine

// The first scene, which stays loaded for the whole run. Each long-lived service has an Item of its own.
Scene {
    z: 100
}
