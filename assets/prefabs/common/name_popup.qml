import QtQuick
import Login

// The leaderboard's request for a name, to a player who is still a guest.
NameEntry {
    objectName: "namePopup"
    visible: true
}
