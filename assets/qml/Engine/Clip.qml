import QtQml

// Tracks and Cues that play together.
QtObject {
    default property list<QtObject> parts
    property string name
    // The name under which Animator::SetTrigger starts it.
    property string trigger
    // The clip that follows it.
    property string next
    property bool loop: false
    // It lasts until its last key or cue, or this long if that is later.
    property real length: 0
}
