import QtQml
import Engine

// Plays Clips on the game's clock, or a 3D node's on the world's; see engine/animation/animator.h.
Script {
    type: "Animator"
    // After the game's own updates, so that a clip shows in the frame that starts it.
    order: 100

    default property list<QtObject> clips
    // The clip that plays whenever the object becomes active.
    property string autoplay
    property real speed: 1
    // For an endless decoration: the clip shows only at the decorations' beats (engine::DecorationTime),
    // caught up to the time between, so that the frames between two beats draw nothing.
    property bool onTheBeat: false
}
