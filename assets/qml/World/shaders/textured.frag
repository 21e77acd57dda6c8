VARYING vec4 tint;
VARYING float haze;
VARYING vec2 uv;

void MAIN() {
  // The renderer keeps pictures bottom up, and models count from the top.
  vec4 paint = texture(picture, vec2(uv.x, 1.0 - uv.y)) * tint;
  FRAGCOLOR = vec4(mix(paint.rgb, fogColor, clamp(haze, 0.0, 0.82)), 1.0) * paint.a;
  // An opaque surface's alpha is free to mark its area for edge smoothing (see Surface.qml).
  if (!blended && pictureAreaAlpha > 0.0) FRAGCOLOR.a = pictureAreaAlpha;
}
