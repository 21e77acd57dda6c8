import QtQuick

// The keeper of a match scene. The kit here is what he wears while nobody is signed in.
DressedFootballer {
    controller: "Animators/Keeper"
    wearsGloves: true
    _104Tex: "OutfitTexture/104/104orangewave"
    _105Tex: "OutfitTexture/105/105black00000"
    _106Tex: "OutfitTexture/106/106black00000"
    _107Tex: "OutfitTexture/107/107volt000000"
    _108Tex: "OutfitTexture/108/108lime000000"
}
