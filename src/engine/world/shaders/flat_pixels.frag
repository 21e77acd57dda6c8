#version 440

// The first of the two passes of edge smoothing: it copies every pixel of the world's picture that has no
// stair-step to smooth and discards the rest, which the pass beneath it (edge_smoothing.frag) then smooths.
// A software renderer runs every line of a shader for every pixel, whichever way its branches go, but it
// skips the pixels that the depth test turns away: what this pass draws, the costly pass beneath never shades.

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

// Below this difference between the brightest and darkest of the samples, a pixel is left as it is.
const float kLeastContrast = 1.0 / 24.0;
// ... or below this share of the brightest sample, so that dark stands are not smeared.
const float kLeastRelativeContrast = 1.0 / 8.0;

// Areas are marked 8 levels of alpha apart, so that one pixel of another among four still shows in a mean.
const float kSameArea = 1.0 / 255.0;
const float kWhole = 254.5 / 255.0;

float Brightness(vec3 colour) { return dot(colour, vec3(0.299, 0.587, 0.114)); }

void main() {
    const vec2 at = area.xy + qt_TexCoord0 * area.zw;
    const vec4 centre = texture(source, at);
    // Two opposite corner samples, each the mean of the four pixels round that corner, between them see
    // the pixel's four nearest neighbours, which is where a stair-step shows.
    const vec4 topLeft = texture(source, at - 0.5 * pixel);
    const vec4 bottomRight = texture(source, at + 0.5 * pixel);
    // Inside the picture of a surface that asks for it (`pictureArea` in World/Surface.qml), whose alpha marks it.
    const bool insideArea = centre.a < kWhole && abs(topLeft.a - centre.a) < kSameArea &&
                             abs(bottomRight.a - centre.a) < kSameArea;
    const float middle = Brightness(centre.rgb);
    const float darkest = min(middle, min(Brightness(topLeft.rgb), Brightness(bottomRight.rgb)));
    const float brightest = max(middle, max(Brightness(topLeft.rgb), Brightness(bottomRight.rgb)));
    if (!insideArea && brightest - darkest >= max(kLeastContrast, brightest * kLeastRelativeContrast)) discard;
    fragColor = vec4(centre.rgb, 1.0) * qt_Opacity;
}
