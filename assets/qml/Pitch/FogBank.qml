import QtQuick
import QtQuick3D
import World

// Wisps that drift across the pitch about this node, to go with the world's fog.
Particles {
    autoplay: true
    prewarm: true
    y: 1
    rate: 0.8
    lifetime: [6, 8]
    area: [7, 0.8, 5]
    direction: [1, 0, 0]
    spread: 4
    speed: [0.15, 0.4]
    size: [2.2, 2.8]
    stretch: 2.6
    fade: [0.35, 0.35]
    colors: ["#8ce4ebf2"]
    texture: "Textures/Effects/Puff"
}
