/*
 * Holds the GLSL of every shader kind as a vertex and a fragment text, with a prelude that both
 * stages share. The texts don't compile alone: `Shaders::Link` puts the version line, the feature
 * defines and constants such as `kLampsPerDraw` before them. Data runs from the attributes and the
 * `View` block through the vertex stage's outputs to `result`. An output and its input must
 * therefore stand under the same `#ifdef` in both texts, with the same type, or the program won't
 * link.
 */
#include "engine/render/detail/Shaders.h"

// Light is worked out for each vertex, and on sRGB values as they stand: that is cheap, and a surface in
// full light shows the palette's colour.
namespace varuk {
namespace {

// The `View` block must keep the order of `ViewBlock`; with only matrices and four-part vectors,
// std140 adds no padding. Attribute locations follow the `Attribute` enum. Each joint is sent as
// three rows of four, which `transpose` turns back into a placement. Indices arrive as fractions
// of 255, and adding 0.5 before truncation keeps 3 from becoming 2. With `kFetched`, `result`
// starts as the pixel already in the framebuffer.
constexpr std::string_view kPrelude = R"(
precision highp float;
layout(std140) uniform View {
    mat4 viewProjection, toShadowMap;
    vec4 eye, lightDirection, lightColor, ambientSky, ambientEquator, ambientGround, fog, shadow, pools;
};

#ifdef kVertexStage
#define VARYING out
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 surface;  // glow, night glow, gloss, share of the second joint
layout(location = 5) in vec2 jointIndices;
uniform mat4 matrix;
uniform vec4 uvTransform;

#ifdef kSkinned
uniform mat3x4 joints[kMaxJoints];
mat4x3 Placement() {
    ivec2 index = ivec2(jointIndices * 255.0 + 0.5);
    return transpose(joints[index.x] * (1.0 - surface.w) + joints[index.y] * surface.w);
}
#else
mat4x3 Placement() { return mat4x3(matrix); }
#endif

#else
#define VARYING in
uniform sampler2D picture;
#ifdef kFetched
inout vec4 result;
#else
out vec4 result;
#endif
#endif

#ifdef kTextured
VARYING vec2 pictureUv;
#endif
)";

// Dividing the normal by the squared length of each axis undoes uneven scaling without a matrix
// inverse, as long as the axes are perpendicular: an axis scaled by 2 gives n / 4 * 2, half of n.
// The sun curve turns 0.5 into 0.675 and leaves 0 and 1 alone. Five squarings raise `shine` to the
// 32nd power, the last also applying gloss. With shadows, 0.3 of the direct light is added here
// and 0.7 travels as `sunlight`, so a fully lit pixel gets the same sum as without.
constexpr std::string_view kSurfaceVertex = R"(
uniform vec4 tint;
uniform vec4 finish;  // glow, how far the mesh's colours count as white
out vec4 shaded;
#ifdef kShadowed
out vec3 sunlight, shadowUv;
#endif
#ifdef kFogged
out float depth;
#endif
#ifdef kPooled
out vec3 albedo, place;
#endif
#ifdef kPointLit
out vec3 facing;
#endif

void main() {
    mat4x3 placement = Placement();
    vec3 world = placement * vec4(position, 1.0);
    mat3 axes = mat3(placement);
    vec3 n = normalize(axes * (normal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]))));
    gl_Position = viewProjection * vec4(world, 1.0);

    vec3 base = mix(color.rgb, vec3(1.0), finish.y) * tint.rgb;
    float glow = max(max(surface.x, surface.y * eye.w), finish.x);
    float toLight = dot(n, lightDirection.xyz);
    vec3 ambient = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
    // Without this, the walls of a house in the shade would run together.
    ambient *= 1.0 + (0.05 * toLight + 0.05 * (n.z * n.z - n.x * n.x)) * lightDirection.w;
    // Rises early, so that a low sun still warms the ground.
    float sun = max(toLight, 0.0);
    sun *= 1.7 - 0.7 * sun;
    // Pale walls keep their colour in full sun.
    sun = min(sun, (1.13 - ambient.g) / max(lightColor.g, 0.01));

    vec3 toEye = normalize(eye.xyz - world);
    float highlight = max(dot(n, normalize(toEye + lightDirection.xyz)), 0.0);
    float sheen = max(dot(n, normalize(toEye + vec3(0.0, 1.2, 0.0))), 0.0);
    vec2 shine = vec2(highlight, sheen);
    shine *= shine; shine *= shine; shine *= shine; shine *= shine;
    shine *= shine * surface.z;

    vec3 direct = (base * sun + shine.x) * lightColor.rgb * (1.0 - glow);
    shaded = vec4(mix(base * ambient + 0.3 * shine.y * ambientSky.rgb, base, glow), color.a * tint.a);
#ifdef kShadowed
    // Some light gets through, or all that stands under a roof would look flat.
    shaded.rgb += 0.3 * direct;
    sunlight = 0.7 * direct;
    shadowUv = (toShadowMap * vec4(world + n * shadow.x, 1.0)).xyz;
#else
    shaded.rgb += direct;
#endif
#ifdef kFogged
    depth = gl_Position.w;
#endif
#ifdef kPooled
    albedo = base * (1.0 - glow) * (0.8 + 0.2 * n.y) * pools.w;
    place = world;
#endif
#ifdef kPointLit
    facing = n;
#endif
#ifdef kTextured
    pictureUv = uv * uvTransform.xy + uvTransform.zw;
#endif
}
)";

// Shadows fade out before the map ends: `beyond` is 0 up to about 0.41 from its centre and 1 from
// 0.5 on. Pool light is whole until one unit below the height in `pool.a` and gone one unit above
// it. Lamps may subtract from it on surfaces turned away, hence the later `max`. A blended texel
// is divided by its alpha, because the last line multiplies by the combined alpha; 0.004 avoids
// dividing by zero. At a depth of `fog.w`, fog is 0.425, half its limit of 0.85.
constexpr std::string_view kSurfaceFragment = R"(
in vec4 shaded;
#ifdef kShadowed
uniform highp sampler2DShadow shadowMap;
in vec3 sunlight, shadowUv;
#endif
#ifdef kFogged
in float depth;
#endif
#ifdef kPooled
uniform sampler2D poolMap;
in vec3 albedo, place;
#endif
#ifdef kPointLit
uniform vec4 lampPlaces[kLampsPerDraw];  // w: one over the range squared
uniform vec4 lampColors[kLampsPerDraw];
in vec3 facing;
#endif

void main() {
    vec3 rgb = shaded.rgb;
#ifdef kShadowed
#ifdef kSoftShadowed
    vec3 aside = vec3(0.5 * shadow.y, 0.35 * shadow.y, 0.0);
    float lit = 0.5 * (texture(shadowMap, shadowUv + aside) + texture(shadowMap, shadowUv - aside));
#else
    float lit = texture(shadowMap, shadowUv);
#endif
    vec2 offCenter = shadowUv.xy - 0.5;
    float beyond = clamp(dot(offCenter, offCenter) * 12.0 - 2.0, 0.0, 1.0);
    rgb += sunlight * mix(lit, 1.0, beyond);
#endif
#ifdef kPooled
    vec4 pool = texture(poolMap, (place.xz - pools.xy) * pools.z);
    vec3 lamplight = pool.rgb * clamp((pool.a * kHighestPool - place.y) * 0.5 + 0.5, 0.0, 1.0);
#ifdef kPointLit
    for (int i = 0; i < kLampsPerDraw; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - place;
        float squared = dot(toLamp, toLamp) + 0.01;
        float reach = max(1.0 - squared * lampPlaces[i].w, 0.0);
        lamplight += lampColors[i].rgb * (reach * reach * (dot(facing, toLamp) * inversesqrt(squared) - 0.4));
    }
    lamplight = max(lamplight, 0.0);
#endif
    // A lamp drives out the blue of the night, or the two together would make white.
    rgb += albedo * (lamplight - ambientEquator.rgb * (0.7 * max(lamplight.r, lamplight.b)));
#endif

    float alpha = shaded.a;
#ifdef kTextured
    vec4 texel = texture(picture, pictureUv);
#ifdef kBlended
    rgb *= texel.rgb / max(texel.a, 0.004);
    alpha *= texel.a;
#else
    rgb *= texel.rgb + (1.0 - texel.a);
#endif
#endif
#ifdef kFogged
    rgb = mix(rgb, fog.rgb, 0.85 * depth / (depth + fog.w));
#endif
#ifdef kBlended
    result = vec4(rgb * alpha, alpha);
#else
    result = vec4(rgb, 1.0);
#endif
}
)";

// Multiplying the offset by w cancels the perspective division, so an outline is equally wide near
// and far. A zero offset draws the mesh in place.
constexpr std::string_view kSilhouetteVertex = R"(
uniform vec4 finish;  // an offset across the view
void main() {
    gl_Position = viewProjection * vec4(Placement() * vec4(position, 1.0), 1.0);
    gl_Position.xy += finish.xy * gl_Position.w;
}
)";

// The tint is written unchanged, so callers multiply colour by alpha themselves, as `DrawOutlines`
// does.
constexpr std::string_view kSilhouetteFragment = R"(
uniform vec4 tint;
void main() { result = tint; }
)";

// A `uv.x` below -1000 marks a vertex without a picture. The corners of a triangle must agree on
// it, since `isPlain` is interpolated.
constexpr std::string_view kSheetVertex = R"(
out vec4 shaded;
#ifdef kTextured
out float isPlain;
#endif
void main() {
    gl_Position = matrix * vec4(position, 1.0);
    shaded = vec4(color.rgb * color.a, color.a);
#ifdef kTextured
    isPlain = float(uv.x < -1000.0);
    pictureUv = (uv * uvTransform.xy + uvTransform.zw) * (1.0 - isPlain);
#endif
}
)";

// Where `isPlain` is 1, `max` turns the texel white and only the vertex colour remains, so plain
// and textured triangles can share a draw call.
constexpr std::string_view kSheetFragment = R"(
in vec4 shaded;
#ifdef kTextured
in float isPlain;
void main() { result = shaded * max(texture(picture, pictureUv), isPlain); }
#else
void main() { result = shaded; }
#endif
)";

// Without `kLayered` no vertex data is read: vertices 0, 1 and 2 land on (-1, -1), (3, -1) and
// (-1, 3), one triangle that covers the screen with coordinates from 0 to 1. Both stages name
// `pictureUv`, so this kind always needs `kTextured`.
constexpr std::string_view kFinishVertex = R"(
void main() {
#ifdef kLayered
    // Rectangles round what the picture holds.
    pictureUv = vec2(0.0);
    gl_Position = vec4(position.xy, 0.0, 1.0);
#else
    pictureUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(pictureUv * 2.0 - 1.0, 0.0, 1.0);
#endif
}
)";

// `texelFetch` needs a picture that matches the framebuffer pixel for pixel; `kScaled` samples by
// coordinates instead. For smoothing, `along` is perpendicular to the change in brightness: dark
// on the left and bright on the right gives (0, 2), clamped to 3 and scaled to 1.05 texels up and
// down the edge. Grading darkens towards the corners, where `corner` is 0.5 and red keeps 0.875.
constexpr std::string_view kFinishFragment = R"(
uniform vec4 finish;  // the size of a texel
const vec3 kLuma = vec3(0.3, 0.59, 0.11);
vec3 At(vec2 offset) { return texture(picture, pictureUv + offset * finish.xy).rgb; }

void main() {
#ifdef kLayered
    // A kept picture of the screen's canvases, with its colours already multiplied by alpha.
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
    return;
#endif
#if defined(kFetched)
    vec3 rgb = result.rgb;
#elif defined(kScaled)
    vec3 rgb = At(vec2(0.0));
#else
    vec3 rgb = texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb;
#endif
#ifdef kSmoothed
    // Finds which way an edge runs from four neighbours, and blurs along it.
    vec4 luma = kLuma * mat4x3(At(vec2(-0.5, -0.5)), At(vec2(0.5, -0.5)), At(vec2(-0.5, 0.5)), At(vec2(0.5, 0.5)));
    vec2 along = vec2(luma.x + luma.y - luma.z - luma.w, luma.y + luma.w - luma.x - luma.z);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * 0.35;
    rgb = (rgb + At(along) + At(-along)) / 3.0;
#endif
#ifdef kGraded
    rgb = clamp(mix(vec3(dot(rgb, kLuma)), rgb, 1.08) * vec3(1.02, 1.0, 0.98), 0.0, 1.0);
    rgb = mix(rgb, rgb * rgb * (3.0 - 2.0 * rgb), 0.16);
    vec2 offCenter = pictureUv - 0.5;
    float corner = dot(offCenter, offCenter);
    rgb *= 1.0 - corner * corner * vec3(0.5, 0.56, 0.54);
#endif
    result = vec4(rgb, 1.0);
}
)";

}  // namespace

std::string_view ShaderPrelude() {
    return kPrelude;
}

// The table must keep the order of `ShaderKind`, whose value is the index.
ShaderText TextOf(ShaderKind kind) {
    constexpr ShaderText kTexts[] = {{kSurfaceVertex, kSurfaceFragment},
                                     {kSilhouetteVertex, kSilhouetteFragment},
                                     {kSheetVertex, kSheetFragment},
                                     {kFinishVertex, kFinishFragment}};
    return kTexts[static_cast<int>(kind)];
}

}  // namespace varuk
