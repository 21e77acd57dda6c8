// The net gives round the point of impact. Vertex alpha is how slack the net is there.
VARYING vec4 tint;
VARYING float haze;
VARYING vec2 uv;

void MAIN() {
  vec3 fromImpact = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz - impact;
  float give = bulge * COLOR.a * exp(-dot(fromImpact, fromImpact) * 0.9);
  // Seen from the pitch, a push straight back would hardly show, so the threads also gather towards the ball.
  POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX + (NORMAL - 0.55 * fromImpact) * give, 1.0);
  tint = vec4(pow(COLOR.rgb * color.rgb, vec3(0.4545)), color.a);
  haze = (POSITION.w - fogStart) * fogDensity;
  uv = UV0;
}
