VARYING vec4 tint;
VARYING float haze;
VARYING vec2 uv;

void MAIN() {
  FRAGCOLOR = vec4(mix(tint.rgb, fogColor, clamp(haze, 0.0, 0.82)), 1.0) * tint.a;
}
