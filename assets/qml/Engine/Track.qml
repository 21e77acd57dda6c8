import QtQml

// One property over time. A key is [seconds, value] or [seconds, value, "Ease"], the ease leading to it.
QtObject {
    property QtObject target
    property string property
    property var keys
}
