import QtQml

// A moment of a Clip at which the Animator raises an event.
QtObject {
    property real time
    property string event
}
