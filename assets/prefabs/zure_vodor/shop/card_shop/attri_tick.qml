import QtQuick
import Engine

// One step of a ball's attribute row; lit, it takes the active picture.
Sprite { width: 14; height: 9; sprite: "Sprites/UI/Shop/BallTab"; fit: true }
