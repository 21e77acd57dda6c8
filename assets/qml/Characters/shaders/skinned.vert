VARYING vec3 normal;
VARYING vec3 fromEye;
VARYING float haze;
VARYING vec2 uv;
VARYING float layer;

void MAIN() {
  // Bones are given in the world, and are never scaled unevenly.
  mat4 bones = BONE_TRANSFORMS[JOINTS.x] * WEIGHTS.x + BONE_TRANSFORMS[JOINTS.y] * WEIGHTS.y +
               BONE_TRANSFORMS[JOINTS.z] * WEIGHTS.z + BONE_TRANSFORMS[JOINTS.w] * WEIGHTS.w;
  vec4 place = bones * vec4(VERTEX, 1.0);
  POSITION = VIEWPROJECTION_MATRIX * place;
  normal = mat3(VIEW_MATRIX) * (mat3(bones) * NORMAL);
  fromEye = (VIEW_MATRIX * place).xyz;
  haze = (POSITION.w - fogStart) * fogDensity;
  uv = vec2(UV0.x, 1.0 - UV0.y);
  layer = UV1.x;
}
