/*
 * Holds the GLSL source of four programs: surfaces, depth for shadows, the sky and flat sheets.
 * Each ShaderSource gives its optional features, the declarations common to both stages, the
 * vertex stage and the fragment stage. Features are tested with #if, so one text can yield many
 * programs. VARYING in the common part must become the right keyword for each stage before the
 * text is compiled. Blended surfaces and sheets write colours with alpha already multiplied in.
 */
#include "Platform/Graphics/Shaders.h"

namespace Platform {

namespace {

// These are the names that #if tests in SurfaceShader, so a change has to be made in both places.
// Some build on others: lamps, HIGHLIGHTS and TWO_SIDED act only under LIT, and four lamps need
// ONE_LAMP and TWO_LAMPS set as well, since each block adds just its own. SOFT_SHADOWS wins over
// SHADOWS, and SPRITES over RIBBON.
constexpr std::string_view SurfaceFeatures[] = {
    "LIT",          "TEXTURED", "COLORED", "BLENDED",   "CUT",      "FOG",       "HIGHLIGHTS", "SHADOWS",
    "SOFT_SHADOWS", "SPRITES",  "RIBBON",  "TWO_SIDED", "ONE_LAMP", "TWO_LAMPS", "FOUR_LAMPS",
};

// TEXTURED multiplies by a picture; SHAPED cuts a rounded box with a border out of the quad.
// Without either, the vertex colour is written as it is.
constexpr std::string_view SheetFeatures[] = {"TEXTURED", "SHAPED"};

}

// The vertex stage works out the ambient fill; the fragment stage adds sun and lamps in linear
// light. Blended or cut texels are divided by their alpha before ToLinear, because the curve is
// not meant for multiplied colours. Light above 0.7 is rolled off: 1.02 becomes 0.7 + 0.32 / 2 =
// 0.86. A dissolve of 0 keeps `left` at about 0.04 or more, so nothing vanishes, and 1 brings it
// to about 0 or less. When blending, a `finish.w` of 0 writes no alpha, so premultiplied blending
// adds the colour to what lies behind.
const ShaderSource SurfaceShader{SurfaceFeatures, R"(
uniform mat4 camera;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec4 shadow; // strength, the size of a texel in the map and in the world
uniform vec4 finish; // gloss, metal, rim, 1 unless additive
uniform vec4 cut;    // alpha clip, dissolve, the scale of its noise

// Taken at a pixel's centre, these would run wild beside a bevel that is thinner than the pixel.
centroid VARYING vec3 fill;
centroid VARYING vec3 normal;
VARYING vec3 world;
VARYING vec3 local;
VARYING vec3 halfway;
VARYING vec3 inShadow;
VARYING vec2 uv;
VARYING vec4 tint;
)",
                                 R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexSurface;
layout(location = 4) in vec4 vertexColor;

uniform mat4 toClip;
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform mat4 toShadow;
uniform vec4 ambient[2];
uniform vec3 foot; // the top of the object, its darkening per unit below that, 1 for tiles of a fixed size
uniform vec4 mapping;

void main() {
    world = (toWorld * vec4(vertexPosition, 1.0)).xyz;
    vec3 toEye = normalize(camera[3].xyz - world);
#if SPRITES
    world += camera[0].xyz * vertexSurface.x + camera[1].xyz * vertexSurface.y;
    normal = toEye;
#elif RIBBON
    world += normalize(cross(toEye, mat3(toWorld) * vertexNormal) + 1e-6) * vertexSurface.x;
    normal = toEye;
#else
    normal = normalize(normalToWorld * vertexNormal);
#endif
    gl_Position = toClip * vec4(world, 1.0);
    local = vertexPosition * cut.z;
    uv = mix(vertexUv, vertexSurface, foot.z) * mapping.xy + mapping.zw;
    tint = vertexColor;

#if LIT
    float facing = abs(dot(normal, toEye));
    float edge = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    // Sides differ a little by their direction, so that shapes read without any lamp.
    fill = mix(ambient[1].rgb, ambient[0].rgb, dot(normal, vec3(0.14, 0.5, -0.06)) + 0.5);
    // Metal mirrors a bright sky above a dark floor.
    float mirrored = smoothstep(-0.7, 0.6, 2.0 * facing * normal.y - toEye.y * 0.5);
    fill *= mix(1.0, 0.55 + 1.1 * mirrored, finish.y) * (1.0 - (foot.x - world.y) * foot.y);
    fill += (ambient[0].rgb + sunColor * 0.5) * edge * finish.z * 2.0;
    halfway = toEye + toSun;
    inShadow = (toShadow * vec4(world + normal * shadow.z, 1.0)).xyz * 0.5 + 0.5;
#endif
}
)",
                                 R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec4 baseColor;
uniform vec3 emission;
uniform vec3 cutColor;
uniform vec4 fog;
uniform vec4 lamps[8]; // position and fade, then colour

out vec4 pixel;

// Within one step of the sRGB curves, without a power.
vec3 ToLinear(vec3 c) {
    return c * (c * (c * 0.3053 + 0.6822) + 0.0125);
}

vec3 FromLinear(vec3 c) {
    return min(c * 12.92, 1.13005 * sqrt(max(c - 0.00228, 0.00085)) - 0.13448 * c + 0.005719);
}

float Noise(vec3 p) {
    vec3 wave = sin(p + 1.7 * sin(p.yzx * 1.3 + 2.0) + 0.8 * sin(p.zxy * 2.9));
    float sum = wave.x + wave.y + wave.z;
    // Spread about evenly over (0, 1), so that a dissolve goes at a steady pace.
    return 0.5 + sum * (0.32 - 0.051 * abs(sum));
}

float Sunlight() {
#if SOFT_SHADOWS
    vec3 across = vec3(1.0, 0.4, 0.0) * shadow.y;
    vec3 along = vec3(-0.4, 1.0, 0.0) * shadow.y;
    float seen = 0.25 * (texture(shadowMap, inShadow + across) + texture(shadowMap, inShadow - across) +
                         texture(shadowMap, inShadow + along) + texture(shadowMap, inShadow - along));
    return mix(1.0, seen, shadow.x);
#elif SHADOWS
    return mix(1.0, texture(shadowMap, inShadow), shadow.x);
#else
    return 1.0;
#endif
}

vec3 Lamplight(vec4 place, vec4 color, vec3 n) {
    vec3 toLamp = place.xyz - world;
    float square = dot(toLamp, toLamp);
    float fade = max(1.0 - square * place.w, 0.0);
    fade *= fade;
    // The light wraps a little round the form, as though it had bounced.
    return color.rgb * (fade * fade * max(dot(n, toLamp) * inversesqrt(square + 1e-4) * 0.75 + 0.25, 0.0));
}

void main() {
    vec4 base = baseColor;
#if COLORED
    base *= tint;
#endif
#if TEXTURED
    vec4 texel = texture(picture, uv);
#if BLENDED || CUT
    texel.rgb /= max(texel.a, 0.004);
#endif
    base *= vec4(ToLinear(texel.rgb), texel.a);
#elif SPRITES
    vec2 offset = uv * 2.0 - 1.0;
    float blob = max(1.0 - dot(offset, offset), 0.0);
    base.a *= blob * blob;
#endif

#if LIT
    vec3 n = normalize(normal);
#if TWO_SIDED
    n = gl_FrontFacing ? n : -n;
#endif
    vec3 sun = sunColor * (max(dot(n, toSun), 0.0) * Sunlight());
    vec3 light = fill + sun;
#if ONE_LAMP
    light += Lamplight(lamps[0], lamps[1], n);
#endif
#if TWO_LAMPS
    light += Lamplight(lamps[2], lamps[3], n);
#endif
#if FOUR_LAMPS
    light += Lamplight(lamps[4], lamps[5], n) + Lamplight(lamps[6], lamps[7], n);
#endif
    vec3 color = base.rgb * light + emission;
#if HIGHLIGHTS
    float aim = max(dot(n, normalize(halfway)), 0.0);
    float spot = aim / (aim + (1.0 - aim) * (6.0 + 90.0 * finish.x * finish.x));
    color += sun * mix(vec3(0.8), base.rgb * 2.5 + 0.3, finish.y) * (spot * spot * finish.x);
#endif
    // Bright light rolls off towards white instead of clipping.
    vec3 over = max(color - 0.7, 0.0);
    color += over / (1.0 + over / 0.32) - over;
#else
    vec3 color = base.rgb + emission;
#endif

#if CUT
    float left = Noise(local) * 0.96 + 0.04 - cut.y;
    if (base.a < cut.x || left < 0.0)
        discard;
    float ember = 1.0 - smoothstep(0.0, 0.13, left);
    color = mix(color, cutColor * (1.0 + 2.0 * ember * ember), ember * min(cut.y * 20.0, 1.0));
#endif
#if FOG
    vec3 away = (world - camera[3].xyz) * fog.a;
    float depth = dot(away, away);
    color = mix(fog.rgb * finish.w, color, 1.0 / (1.0 + depth * (1.0 + depth * 0.72)));
#endif

    color = FromLinear(clamp(color, 0.0, 1.0));
#if BLENDED
    pixel = vec4(color, finish.w) * min(base.a, 1.0);
#else
    pixel = vec4(color, 1.0);
#endif
}
)"};

// Writes depth alone, hence the empty fragment stage. Positions use location 0 as in
// SurfaceShader, so the same vertex arrays can serve both. Here `toClip` is applied straight to
// the vertex and must include the object's own placement, whereas SurfaceShader applies `toWorld`
// first.
const ShaderSource ShadowShader{{},
                                "",
                                R"(
layout(location = 0) in vec3 vertexPosition;
uniform mat4 toClip;

void main() {
    gl_Position = toClip * vec4(vertexPosition, 1.0);
}
)",
                                "void main() {}"};

// Needs no vertex data: numbers 0 to 3 give the corners (-1, -1), (1, -1), (-1, 1) and (1, 1), in
// the order of a triangle strip. Depth is 1, the far plane, so a test that passes only nearer
// pixels would hide it over a buffer cleared to 1. The colours skip FromLinear and must arrive
// ready for the screen.
const ShaderSource SkyShader{{},
                             "VARYING vec2 place;",
                             R"(
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    gl_Position = vec4(place, 1.0, 1.0);
}
)",
                             R"(
uniform vec4 sky[3]; // top, middle, bottom
out vec4 pixel;

void main() {
    float height = abs(place.y);
    vec3 color = mix(sky[1].rgb, place.y > 0.0 ? sky[0].rgb : sky[2].rgb, height * height * (2.0 - height));
    color *= 1.0 - 0.14 * place.x * place.x;
    // A step's worth of grain hides the bands.
    pixel = vec4(color + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0, 1.0);
}
)"};

// SHAPED measures the distance to a rounded box. `vertexBox` holds the offset from the centre and
// half the size; `vertexEdge` the corner radius, border width and softness. With half size 50 by
// 20 and radius 8, `core` is 42 by 12, and at offset (50, 0) `outside` is 8 - 8 = 0, exactly on
// the edge, where `cover` is a half. A border thinner than a pixel fades instead of breaking up.
// Flat values come from one vertex of a triangle, so all corners of a shape should carry the same
// ones.
const ShaderSource SheetShader{SheetFeatures, R"(
VARYING vec2 uv;
VARYING vec4 color;
VARYING vec2 offset;
flat VARYING vec4 borderColor;
flat VARYING vec2 core;
flat VARYING vec3 edge;
)",
                               R"(
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexBorderColor;
layout(location = 4) in vec4 vertexBox;
layout(location = 5) in vec3 vertexEdge;
uniform mat4 toClip;

void main() {
    gl_Position = toClip * vec4(vertexPosition, 0.0, 1.0);
    uv = vertexUv;
    color = vertexColor;
    offset = vertexBox.xy;
    borderColor = vertexBorderColor;
    core = vertexBox.zw - vertexEdge.x;
    edge = vertexEdge;
}
)",
                               R"(
uniform sampler2D picture;
out vec4 pixel;

void main() {
    pixel = color;
#if TEXTURED
    pixel *= texture(picture, uv);
#endif
#if SHAPED
    vec2 beyond = abs(offset) - core;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - edge.x;
    float pixelSize = length(vec4(dFdx(offset), dFdy(offset))) * 0.7071 + 1e-6;
    float border = clamp(0.5 + (outside + edge.y) / pixelSize, 0.0, 1.0) * min(edge.y / pixelSize, 1.0);
    pixel = pixel * (1.0 - borderColor.a * border) + borderColor * border;
    float cover = clamp(0.5 - outside / max(pixelSize, edge.z), 0.0, 1.0);
    pixel *= cover * cover * (3.0 - 2.0 * cover);
#endif
}
)"};

}
