VARYING vec3 normal;
VARYING vec3 fromEye;
VARYING float haze;
VARYING vec2 uv;
VARYING float layer;

void MAIN() {
  vec4 place = MODEL_MATRIX * vec4(VERTEX, 1.0);
  POSITION = VIEWPROJECTION_MATRIX * place;
  normal = mat3(VIEW_MATRIX) * (NORMAL_MATRIX * NORMAL);
  fromEye = (VIEW_MATRIX * place).xyz;
  haze = (POSITION.w - fogStart) * fogDensity;
  uv = vec2(UV0.x, 1.0 - UV0.y);
  layer = 0.0;
}
