import QtQuick
import Engine

// One sparkle of the premium track's glitter.
Sprite { width: 24; height: 24; fit: true }
