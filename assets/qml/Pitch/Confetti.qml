import QtQuick
import QtQuick3D
import World

// A cannon of paper scraps, which fires upwards when it is played.
Particles {
    burst: 70
    rate: 30
    lifetime: [1.8, 2.8]
    speed: [4, 9]
    spread: 22
    gravity: 3
    drag: 1.6
    spin: 540
    size: [0.035, 0.035]
    stretch: 1.7
    billboard: false
    texture: ""
    colors: ["#c3fd50", "#ffd23f", "#ff5a7a", "#4fc3f7", "#ffffff", "#b388ff"]
}
