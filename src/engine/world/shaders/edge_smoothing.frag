#version 440

// Smooths the stair-steps along the edges of the world's picture, in place of multisampling. It shades only
// the pixels that flat_pixels.frag, drawn over it, left for it: those where the brightness changes enough.
// Four samples between the corners of each pixel find which way it changes, and the pixel is blended with
// the picture along the edge's direction, never across it.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // One pixel of the source, in texture coordinates.
    vec2 pixel;
    // The part of the source drawn, in texture coordinates: its corner and its size.
    vec4 area;
};

layout(binding = 1) uniform sampler2D source;

// The farthest along an edge, in pixels, that a pixel borrows from.
const float kLongestReach = 3.0;

float Brightness(vec3 colour) { return dot(colour, vec3(0.299, 0.587, 0.114)); }

void main() {
    const vec2 at = area.xy + qt_TexCoord0 * area.zw;
    const vec4 centre = texture(source, at);
    // Each corner sample is the mean of the four pixels around that corner.
    const vec2 half_pixel = 0.5 * pixel;
    const float topLeft = Brightness(texture(source, at + vec2(-half_pixel.x, -half_pixel.y)).rgb);
    const float topRight = Brightness(texture(source, at + vec2(half_pixel.x, -half_pixel.y)).rgb);
    const float bottomLeft = Brightness(texture(source, at + vec2(-half_pixel.x, half_pixel.y)).rgb);
    const float bottomRight = Brightness(texture(source, at + vec2(half_pixel.x, half_pixel.y)).rgb);
    const float middle = Brightness(centre.rgb);

    const float darkest = min(middle, min(min(topLeft, topRight), min(bottomLeft, bottomRight)));
    const float brightest = max(middle, max(max(topLeft, topRight), max(bottomLeft, bottomRight)));

    // Across the change of brightness is (dx, dy); along the edge is perpendicular to it.
    vec2 along = vec2(-((topLeft + topRight) - (bottomLeft + bottomRight)),
                      (topLeft + bottomLeft) - (topRight + bottomRight));
    // Scaled so that the shorter side is about one pixel: a nearly level edge reaches far along itself.
    const float damping = max(0.03125 * (topLeft + topRight + bottomLeft + bottomRight), 1.0 / 128.0);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along, -kLongestReach, kLongestReach) * pixel;

    // Two samples near the pixel, and two more farther out along the edge.
    const vec3 near = 0.5 * (texture(source, at - along / 6.0).rgb +
                             texture(source, at + along / 6.0).rgb);
    const vec3 far = 0.5 * near + 0.25 * (texture(source, at - 0.5 * along).rgb +
                                          texture(source, at + 0.5 * along).rgb);
    // Reaching too far crosses another edge, and brings in a brightness that is not around the pixel.
    const float farBrightness = Brightness(far);
    const vec3 smoothed = farBrightness < darkest || farBrightness > brightest ? near : far;
    fragColor = vec4(smoothed, 1.0) * qt_Opacity;
}
