// A ripple that runs from the pole, at x = 0, to the free end.
VARYING vec4 tint;
VARYING float haze;
VARYING vec2 uv;

void MAIN() {
  float phase = VERTEX.x * 4.5 - time * 6.5 + VERTEX.y * 1.5 + MODEL_MATRIX[3].x * 1.7;
  vec3 ripple = vec3(0.0, 0.07 * sin(phase) - 0.1 * UV0.x, 0.2 * sin(phase)) * UV0.x;
  POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX + ripple, 1.0);
  tint = vec4(pow(color.rgb, vec3(0.4545)) * (0.9 + 0.16 * cos(phase)), color.a);
  haze = (POSITION.w - fogStart) * fogDensity;
  uv = UV0;
}
