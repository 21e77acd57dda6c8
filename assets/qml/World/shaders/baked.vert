// Light is already in the vertex colours. Colours arrive linear and are drawn as they look.
VARYING vec4 tint;
VARYING float haze;
VARYING vec2 uv;

void MAIN() {
  POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
  tint = pow(COLOR * color, vec4(0.4545, 0.4545, 0.4545, 1.0));
  haze = (POSITION.w - fogStart) * fogDensity;
  uv = UV0;
}
