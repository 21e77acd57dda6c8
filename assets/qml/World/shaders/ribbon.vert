// A strip in world space that always faces the camera. The normal runs along it, half as long as it is wide.
VARYING vec4 tint;
VARYING float haze;
VARYING vec2 uv;

void MAIN() {
  vec3 across = normalize(cross(NORMAL, CAMERA_POSITION - VERTEX) + vec3(1e-9, 0.0, 0.0)) * length(NORMAL);
  POSITION = VIEWPROJECTION_MATRIX * vec4(VERTEX + across * (UV0.y * 2.0 - 1.0), 1.0);
  tint = vec4(COLOR.rgb, COLOR.a * color.a);
  haze = (POSITION.w - fogStart) * fogDensity;
  uv = UV0;
}
