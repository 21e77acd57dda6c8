// A warm key light over the viewer's left shoulder, a cool fill, and a rim that draws the outline.
VARYING vec3 normal;
VARYING vec3 fromEye;
VARYING float haze;
VARYING vec2 uv;
VARYING float layer;

const vec3 toKey = vec3(-0.46, 0.64, 0.615);

// Tilts the normal by the relief map, on axes found from how the texture lies on the screen.
vec3 Embossed(vec3 facing) {
  vec2 slope = texture(relief, uv).xy * 2.0 - 1.0;
  vec3 acrossY = cross(dFdy(fromEye), facing);
  vec3 acrossX = cross(facing, dFdx(fromEye));
  vec3 tangent = acrossY * dFdx(uv.x) + acrossX * dFdy(uv.x);
  vec3 bitangent = acrossY * dFdx(uv.y) + acrossX * dFdy(uv.y);
  float size = sqrt(max(max(dot(tangent, tangent), dot(bitangent, bitangent)), 1e-24));
  return normalize(facing + (tangent * slope.x - bitangent * slope.y) / size);
}

// The picture of the layer: the skin's (or the hair's), tinted, or that of the shirt, the shorts, the socks, the
// boots or the gloves. A layer is whole triangles, so only the pixels along a seam take two branches.
vec3 Picture() {
  // Biased towards the sharper picture, or faces and numbers blur.
  if (layer < 0.5) return texture(picture, uv, -0.75).rgb * pow(color.rgb, vec3(0.4545));
  if (layer < 1.5) return texture(shirt, uv, -0.75).rgb;
  if (layer < 2.5) return texture(shorts, uv, -0.75).rgb;
  if (layer < 3.5) return texture(socks, uv, -0.75).rgb;
  if (layer < 4.5) return texture(boots, uv, -0.75).rgb;
  return texture(gloves, uv, -0.75).rgb;
}

float Sheen() {
  if (layer < 0.5) return sheen;
  if (layer < 1.5) return kitSheen.x;
  if (layer < 2.5) return kitSheen.y;
  if (layer < 3.5) return kitSheen.z;
  if (layer < 4.5) return kitSheen.w;
  return gloveSheen;
}

void MAIN() {
  vec3 facing = normalize(normal);
  // Only the skin has a relief.
  if (embossed && layer < 0.5) facing = Embossed(facing);
  vec3 toEye = -normalize(fromEye);

  float key = smoothstep(-0.3, 0.95, dot(facing, toKey));
  vec3 light = mix(vec3(0.62, 0.62, 0.69), vec3(1.07, 1.05, 1.0), key);
  float edge = 1.0 - max(dot(facing, toEye), 0.0);
  float rim = edge * edge * edge * smoothstep(-0.5, 0.7, facing.x + facing.y * 0.6);
  float gloss = smoothstep(0.86, 1.0, dot(facing, normalize(toKey + toEye)));

  vec3 paint = Picture() * light;
  paint += vec3(0.26, 0.31, 0.38) * rim + Sheen() * gloss * gloss;
  FRAGCOLOR = vec4(mix(paint, fogColor, clamp(haze, 0.0, 0.94)), 1.0);
}
