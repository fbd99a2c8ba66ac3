/*
 * Holds the GLSL of three programs, whose attribute locations and uniform names the drawing code
 * has to match. The lit and the depth shader place a vertex by the same expressions on the same
 * attributes, so one vertex layout serves both and their depths agree. The flat shader tells
 * glyphs from images by a value at each vertex, so it needs no variants.
 */
#include "platform/gles/shaders.h"

// Without a graphics card the cost of a frame is the cost of its fragments. So light is worked out
// for each vertex, and variants stand in for branches, of which such a driver runs both sides.
// All colours that leave a shader are multiplied by their alpha.

namespace Korvalo::Platform {

// The sun's share is kept apart from the shade's so that a shadow dims it alone. The highlight is
// added after the picture, which therefore does not tint it, and fades as the sun grazes: at a
// facing of 0.1 it has 0.4 of its gloss. The sign of the determinant turns normals back for
// mirrored copies. A uv.x below -0.5 marks a vertex without a picture. A clear texel multiplies
// the colour by 1 and an opaque red one by (1, 0, 0), so the material shows where the picture is
// empty.
const ShaderSource litMeshShader{R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 uv;
layout(location = 4) in mat3x4 toWorld;  // Its rows.
layout(location = 7) in vec4 materialColor;
layout(location = 8) in vec2 glossAndGlow;
layout(location = 9) in vec4 region;

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 ground;
uniform mat4 worldToShadow;
uniform float shadowLift;

invariant gl_Position;
out vec4 inShade;
out vec4 fromSun;  // The diffuse light, then the highlight.
out vec3 shadowPlace;
out vec3 picturePlace;  // Then 1 where the picture shows.

vec3 WorldNormal() {
  // The cofactors are right under uneven scale too.
  vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
  mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
  vec3 turned = normal * cofactors;
  return normalize(dot(x, cofactors[0]) < 0.0 ? -turned : turned);
}

void main() {
  vec3 world = vec4(position, 1) * toWorld;
  gl_Position = worldToClip * vec4(world, 1);

  vec3 n = WorldNormal();
  float facing = max(dot(n, toSun), 0.0);
  float highlight = pow(max(dot(n, normalize(toSun + normalize(eye - world))), 0.0), 24.0);
  float gloss = glossAndGlow.x * min(4.0 * facing, 1.0);
  float glow = glossAndGlow.y;
  vec4 color = vertexColor * materialColor;
  color.rgb *= color.a;

  vec3 ambient = mix(ground, sky, 0.5 + 0.5 * n.y);
  inShade = vec4(color.rgb * mix(ambient, vec3(1), glow), color.a);
  fromSun = vec4(color.rgb * sun * facing, 0.6 * gloss * highlight * color.a) * (1.0 - glow);
#if SHADOW_TAPS > 0
  // Lifted off the surface, which would otherwise shade itself in stripes.
  shadowPlace = (worldToShadow * vec4(world + n * shadowLift, 1)).xyz;
#endif
#if HAS_PICTURE
  picturePlace = vec3(mix(region.xy, region.zw, clamp(uv, 0.0, 1.0)), step(-0.5, uv.x));
#endif
}
)",
                                 R"(
uniform mediump sampler2D pictures;
uniform highp sampler2DShadow shadows;
uniform float shadowTapOffset;

in vec4 inShade;
in vec4 fromSun;
in vec3 shadowPlace;
in vec3 picturePlace;
out vec4 result;

float Tap(float x, float y) {
  return texture(shadows, shadowPlace + vec3(x, y, 0) * shadowTapOffset);
}

float Sunshine() {
#if SHADOW_TAPS == 3
  return (Tap(0.0, 1.0) + Tap(0.87, -0.5) + Tap(-0.87, -0.5)) / 3.0;
#elif SHADOW_TAPS == 1
  return Tap(0.0, 0.0);
#else
  return 1.0;
#endif
}

void main() {
  vec4 light = fromSun * Sunshine();
  vec3 color = inShade.rgb + light.rgb;
#if HAS_PICTURE
  // The bias keeps print readable on what is seen at a slant.
  vec4 texel = texture(pictures, picturePlace.xy, -0.6);
  color *= 1.0 + (texel.rgb - texel.a) * picturePlace.z;
#endif
  result = vec4(color + light.a, inShade.a);
}
)"};

// Both shaders declare gl_Position invariant; without that, equal expressions might round
// differently and see-through surfaces could fail against their own depth. The fragment stage is
// empty because depth is written without it.
const ShaderSource meshDepthShader{R"(
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 toWorld;

uniform mat4 worldToClip;

invariant gl_Position;

void main() {
  vec3 world = vec4(position, 1) * toWorld;
  gl_Position = worldToClip * vec4(world, 1);
}
)",
                                   "void main() {}"};

// An edge above 0 marks a glyph, whose alpha is a distance field: with an edge of 0.5 and a fade
// of 0.1, alpha 0.45 gives no ink, 0.5 half and 0.55 full. The cap on the fade, just under twice
// that edge, keeps alpha 0 free of ink even when the glyph is tiny.
const ShaderSource flatShader{R"(
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float glyphEdge;

out vec2 place;
flat out vec4 color;
flat out float edge;

void main() {
  gl_Position = clipPosition;
  place = uv;
  color = vec4(vertexColor.rgb * vertexColor.a, vertexColor.a);
  edge = glyphEdge;
}
)",
                              R"(
uniform mediump sampler2D atlas;
uniform float fieldSlope;  // How much a distance field changes over the atlas's width.

in vec2 place;
flat in vec4 color;
flat in float edge;
out vec4 result;

void main() {
  vec4 texel = texture(atlas, place);
  // A glyph's edge fades over one pixel, but within the reach of its field however small it is.
  vec4 steps = vec4(dFdx(place), dFdy(place));
  float fade = clamp(fieldSlope * sqrt(0.5 * dot(steps, steps)), 0.001, 1.9 * abs(edge) + 0.001);
  float ink = clamp((texel.a - edge) / fade + 0.5, 0.0, 1.0);
  result = color * (edge > 0.0 ? vec4(ink) : texel);
}
)"};

}  // namespace Korvalo::Platform
