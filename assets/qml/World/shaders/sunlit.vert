// For things that turn, so that their light cannot be baked: a sun from above and the turf's glow from below.
VARYING vec4 tint;
VARYING float haze;
VARYING vec2 uv;

void MAIN() {
  float viewHeight = 2.0 * MODELVIEWPROJECTION_MATRIX[3].w / lensScale;
  POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX * max(1.0, viewHeight / widestView), 1.0);
  vec3 normal = normalize(NORMAL_MATRIX * NORMAL);
  vec3 toSun = normalize(vec3(-0.45, 0.8, 0.0) - 0.55 * CAMERA_DIRECTION);
  vec3 light = mix(vec3(0.58, 0.68, 0.64), vec3(1.12), smoothstep(-0.35, 0.75, dot(normal, toSun)));
  tint = vec4(pow(color.rgb, vec3(0.4545)) * light, color.a);
  haze = (POSITION.w - fogStart) * fogDensity;
  uv = UV0;
}
