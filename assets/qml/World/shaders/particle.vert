// One instance of a particle's mesh: tumbling freely, or facing the camera with INSTANCE_DATA as its size and roll.
VARYING vec4 tint;
VARYING float haze;
VARYING vec2 uv;

void MAIN() {
  vec4 place = VIEW_MATRIX * INSTANCE_MODEL_MATRIX * vec4(billboard ? vec3(0.0) : VERTEX, 1.0);
  if (billboard) {
    float c = cos(INSTANCE_DATA.z), s = sin(INSTANCE_DATA.z);
    place.xy += mat2(c, s, -s, c) * VERTEX.xy * INSTANCE_DATA.xy;
  }
  POSITION = PROJECTION_MATRIX * place;
  // COLOR already has the instance's colour in it.
  tint = pow(COLOR, vec4(0.4545, 0.4545, 0.4545, 1.0));
  tint.rgb = min(tint.rgb * brightness, 1.0);
  haze = (POSITION.w - fogStart) * fogDensity;
  uv = UV0;
}
