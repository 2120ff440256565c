/*
 * Turns a shot into GL draws in a fixed order. Gather fills the mesh queues, renders the shadow
 * map and sieves out meshes; Begin then publishes the view block, binds the shot's framebuffer and
 * clears it. It has to follow Gather, because drawing the shadow map leaves its own framebuffer,
 * viewport and view block in place. Opaque meshes and sky come next, then decals and blended items
 * under a depth offset, and finally outlines. The shadow map and isShadowed outlive a shot, so
 * that a later one can reuse them.
 */
#include "engine/render/detail/WorldPass.h"

#include "engine/render/RenderScene.h"
#include "engine/render/Sight.h"
#include "engine/render/detail/OutlinePass.h"
#include "engine/time/Time.h"

namespace varuk {
namespace {

/// How much point lights add to the side of a thing that faces them, and take from the other.
constexpr float kPointLightShare = 0.26f;
/// Ground shadows are fainter beside real ones.
constexpr float kGroundShadowShare = 0.6f;

/// Lets what lies on a surface win against it, for as long as this lives.
struct DecalOffset {
    DecalOffset() {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Negative values pull depth towards the eye, so something coplanar with a surface is not
        // lost to it in the depth test.
        glPolygonOffset(-1, -2);
    }
    ~DecalOffset() { glDisable(GL_POLYGON_OFFSET_FILL); }
};

void SetDepthTest(bool isOn) {
    (isOn ? glEnable : glDisable)(GL_DEPTH_TEST);
}

// Reads through placement.toWorld, which must not be null; SortBlended drops canvases without one
// before they get here.
Bounds BoundsOf(const CanvasPlacement& placement) {
    return Bounds{Vec3(placement.extent.min, 0), Vec3(placement.extent.max, 0)}.Transformed(
        *placement.toWorld);
}

}  // namespace

WorldPass::WorldPass(Gpu& shared, World& drawn) : gpu(shared), world(drawn) {
    if (const auto layer = LayerNames::Find(world.GetContent(), "Skyline")) skyline = LayerMask::Of(*layer);
}

void WorldPass::Draw(const Shot& next) {
    shot = next;
    viewProjection = shot.viewpoint.ViewProjection();
    Gather();
    Begin();
    for (const MeshDraw& draw : queue.opaque) DrawMesh(draw);
    if (shot.clear == CameraClear::Sky && !shot.viewpoint.lens.orthographic) DrawSky();
    {
        const DecalOffset offset;
        for (const MeshDraw& draw : queue.shades) DrawMesh(draw);
        DrawGroundShadows();
        // The items point into queue.blended, so the queue has to stay as gathered until this loop
        // ends.
        for (const Blended& item : SortBlended()) {
            if (item.mesh) DrawMesh(*item.mesh);
            if (item.effect) DrawEffect(*item.effect);
            if (item.canvas) DrawCanvas(*item.canvas);
        }
    }
    DrawOutlines(gpu, world.Get<RenderScene>().outlines.All(), shot);
}

void WorldPass::Gather() {
    const RenderScene& scene = world.Get<RenderScene>();
    MeshQueue::View view{shot.viewpoint, shot.mask, skyline, shot.quality.detail, shot.lighting.lamps > 0};

    // Hands lie in the shadows that the camera below them has drawn.
    const bool wantsShadows = shot.quality.shadowDistance > 0 && !shot.viewpoint.lens.orthographic;
    const bool borrowsShadows = shot.clear == CameraClear::Depth;
    // The right-hand isShadowed is still the previous shot's. A perspective shot that clears only
    // depth therefore keeps shadows if the shot before it had them, and goes without if that one
    // was orthographic. The flag first turns true in a shot that also creates the map below, so
    // wherever it is true shadowMap holds a value.
    isShadowed = wantsShadows && (isShadowed || !borrowsShadows);
    if (wantsShadows && !borrowsShadows) {
        if (!shadowMap) shadowMap.emplace();
        shadowMap->Aim(shot.viewpoint, shot.lighting.lightDirection, shot.quality);
        view.shadows = shadowMap->Coverage();
        view.toLight = shot.lighting.lightDirection;
    }
    queue.Gather(scene.meshes.All(), view);
    Sight& sight = world.Get<Sight>();
    sight.AddView(Frustum(viewProjection), shot.mask);
    if (view.shadows) sight.AddShadows(*view.shadows, view.toLight);
    // Uses the same sieve and sifted indices as the camera does, so it has to finish before the
    // camera's Begin below. The later sieve.Shows calls for sky, effects and canvases then answer
    // for the camera and not for the sun.
    if (view.shadows) shadowMap->Draw(gpu, queue.casters);

    const Viewpoint& from = shot.viewpoint;
    gpu.sieve.Begin(viewProjection,
                    from.lens.orthographic ? Vec4(-from.Forward(), 0) : Vec4(from.position, 1), queue.opaque);
    gpu.sieve.Sift(queue.opaque);
    gpu.sieve.Sift(queue.shades);
    gpu.sieve.Sift(queue.blended);
    gpu.meshes.SetSiftedIndices(gpu.sieve.Indices());

    if (!shot.hasLamps) return;
    pools.Update(scene.lights.All(), shot.viewpoint.position, shot.lighting.lamps);
    glActiveTexture(GL_TEXTURE0 + kPoolUnit);
    gpu.textures.Bind(pools.Map());
    // Later texture binds, such as the one in DrawMesh, go to the active unit; left on the pool
    // unit, they would replace the pool map.
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

void WorldPass::Begin() {
    const Lighting& light = shot.lighting;
    // The fog's alpha carries a number that falls as fog thickens: 0.2 gives 100 / 0.2 - 100 =
    // 400, and 0.5 gives 100. The clamp keeps a fog of 0 from dividing by zero and a fog of 1 from
    // yielding 0.
    ViewBlock block{.viewProjection = viewProjection,
                    .eye = {shot.viewpoint.position, light.lamps},
                    .lightDirection = {light.lightDirection, light.shaping},
                    .lightColor = ToVec4(light.lightColor),
                    .ambientSky = ToVec4(light.ambientSky),
                    .ambientEquator = ToVec4(light.ambientEquator),
                    .ambientGround = ToVec4(light.ambientGround),
                    .fog = ToVec4(light.horizon.WithAlpha(100 / std::clamp(light.fog, 0.001f, 0.99f) - 100)),
                    .pools = {pools.Corner(), 1 / LightPools::kSide, LightPools::kBrightest}};
    if (isShadowed) shadowMap->Describe(block);
    gpu.shaders.SetView(block);

    // Both corners are rounded before subtracting, so neighbouring areas share an edge. Areas 0 to
    // 100.4 and 100.4 to 200.8 become 0 to 100 and 100 to 201, without gap or overlap.
    const IVec2 corner = glm::round(shot.area.min);
    const IVec2 size = IVec2(glm::round(shot.area.max)) - corner;
    glBindFramebuffer(GL_FRAMEBUFFER, shot.framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
    SetBlend(Blend::Opaque);
    const auto clear = [](Color color, GLbitfield buffers) {
        // Colour is premultiplied by alpha: red 1 at alpha 0.5 is cleared to 0.5.
        glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
        glClear(buffers);
    };
    // glClear ignores the viewport, so this wipes depth and stencil across the whole framebuffer.
    // Colour goes with them only for the first shot, since otherwise earlier shots' pictures would
    // be lost; the clear further down is held to this shot's area by the scissor.
    clear(kBlack, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (shot.isFirst ? GL_COLOR_BUFFER_BIT : 0));
    // A depth-only shot keeps the colours beneath it, and a perspective sky is painted by DrawSky.
    // An orthographic sky shot gets no dome, so it falls through and is filled with the horizon
    // colour.
    if (shot.clear == CameraClear::Depth ||
        (shot.clear == CameraClear::Sky && !shot.viewpoint.lens.orthographic))
        return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    clear(shot.clear == CameraClear::Sky ? light.horizon : shot.background, GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

unsigned WorldPass::ChooseLamps(const Bounds& bounds) {
    nearLamps.clear();
    if (!shot.hasLamps) return 0;
    bool isReached = false;
    for (const LightPools::Lamp& lamp : pools.Lamps()) {
        // A pool is as wide at the ground as it is at the lamp.
        Bounds raised = bounds;
        // Stretching the box up to the lamp takes height out of the test for things below it. A
        // rug from 0 to 0.1 under a lamp at 4 is tested as a box from 0 to 4. Point lights use the
        // true bounds instead.
        raised.max.y = std::max(raised.max.y, lamp.position.y);
        isReached |= lamp.Reaches(raised);
        if (shot.quality.pointLights && lamp.isPointLight && lamp.Reaches(bounds)) nearLamps.push_back(&lamp);
    }
    // Lamps are ranked by distance from the point of the box nearest the camera, because DrawMesh
    // sends only the first kLampsPerDraw. On a long wall, the lamps by the viewer's end win over
    // those by its middle.
    const Vec3 nearest = glm::clamp(shot.viewpoint.position, bounds.min, bounds.max);
    std::ranges::sort(nearLamps, {},
                      [&](const auto* lamp) { return glm::distance(lamp->position, nearest); });
    return (isReached ? kPooled : 0u) | (nearLamps.empty() ? 0u : kPointLit);
}

void WorldPass::DrawMesh(const MeshDraw& draw) {
    const SurfaceLook& look = draw.look;
    // Relies on the order of Blend's values: those after Transparent count as light, and take no
    // lamps, fog or shadows.
    const bool isLight = look.blend > Blend::Transparent;
    unsigned features = (look.texture ? kTextured : 0u) | (look.blend == Blend::Opaque ? 0u : kBlended);
    if (!isLight && !draw.isSkyline) features |= ChooseLamps(draw.bounds);
    if (!isLight && (shot.quality.fog || draw.isSkyline)) features |= kFogged;
    if (look.blend == Blend::Opaque && isShadowed && !draw.isSkyline &&
        shadowMap->Coverage().Touches(draw.bounds)) {
        features |= kShadowed | (shot.quality.softShadows ? kSoftShadowed : 0u);
    }

    SetBlend(look.blend);
    SetDepthTest(true);
    glEnable(GL_CULL_FACE);
    gpu.Prepare(draw, ShaderKind::Surface, features);
    const Shaders& shaders = gpu.shaders;
    const float strength = look.blend == Blend::Lamplight ? shot.lighting.lamps : 1;
    shaders.Set(Uniform::tint, ToVec4(look.color.WithAlpha(look.color.a * strength)));
    shaders.Set(Uniform::finish, Vec4(isLight ? 1 : look.glow, look.plain ? 1 : 0, 0, 0));
    if (look.texture) {
        // A mesh's v runs up, and a texture's down.
        const Vec4 uv = gpu.textures.Bind(*look.texture, shot.quality.textureReduction);
        // With a tiling of 1, a uv.y of 1 and a uv.w of 0, the v scale is -1 and the offset 1, so
        // v = 0 lands on 1 and v = 1 on 0.
        shaders.Set(Uniform::uvTransform, Vec4(look.tiling.x, -look.tiling.y * uv.y, 0, uv.y + uv.w));
    }
    // Tests the flag and not nearLamps, which still holds an earlier mesh's lamps when ChooseLamps
    // was skipped.
    if (features & kPointLit) {
        std::array<Vec4, kLampsPerDraw> places{};
        std::array<Vec4, kLampsPerDraw> colors{};
        for (std::size_t i = 0; i < std::min(places.size(), nearLamps.size()); ++i) {
            // The inverse squared range lets a squared distance be scaled to 1 at the lamp's edge:
            // a range of 5 gives 0.04. Unfilled slots stay zero.
            places[i] = {nearLamps[i]->position, 1 / (nearLamps[i]->range * nearLamps[i]->range)};
            colors[i] = {nearLamps[i]->color * kPointLightShare, 0};
        }
        glUniform4fv(shaders.Location(Uniform::lampPlaces), kLampsPerDraw, &places[0].x);
        glUniform4fv(shaders.Location(Uniform::lampColors), kLampsPerDraw, &colors[0].x);
    }
    gpu.Submit(draw);
}

void WorldPass::DrawSky() {
    if (!sky) sky.emplace();
    SetDepthTest(true);
    // Flattens the sky onto the far plane, so meshes already drawn stay in front whatever the
    // dome's size. The range must go back to 0..1 at the end, or everything drawn later would be
    // flattened too.
    glDepthRangef(1, 1);

    // What walls and roofs hide is not sent.
    const auto isSeen = [&](const Bounds& bounds) { return gpu.sieve.Shows(bounds); };
    SetBlend(Blend::Opaque);
    glDepthMask(false);
    list.Clear();
    sky->DrawDome(list, shot.lighting, shot.viewpoint);
    gpu.Draw(list.Keeping(isSeen), viewProjection);

    SetBlend(Blend::Transparent);
    list.Clear();
    sky->DrawBodies(list, shot.lighting, shot.viewpoint, world.GetContent(), Time::Now());
    gpu.Draw(list.Keeping(isSeen), viewProjection);
    glDepthRangef(0, 1);
}

float WorldPass::PresenceOf(const Effect& effect, const Bounds& bounds) const {
    if (bounds.IsEmpty() || !shot.mask.Contains(effect.GetObject().GetLayer())) return 0;
    const float lamps = effect.blend == Blend::Lamplight ? shot.lighting.lamps : 1;
    if (effect.onTop) return lamps;
    return lamps * Prominence::Of(bounds, shot.viewpoint, {.detail = shot.quality.detail}).presence;
}

void WorldPass::DrawGroundShadows() {
    list.Clear();
    for (const Effect* effect : world.Get<RenderScene>().effects.All()) {
        if (!effect->IsGroundShadow()) continue;
        const Bounds bounds = effect->WorldBounds();
        const float strength = gpu.sieve.Shows(bounds) ? PresenceOf(*effect, bounds) : 0;
        if (strength <= 0) continue;
        effect->Draw(list, shot.viewpoint,
                     kWhite.WithAlpha(strength * (isShadowed ? kGroundShadowShare : 1)));
    }
    SetBlend(Blend::Transparent);
    SetDepthTest(true);
    gpu.Draw(list, viewProjection);
}

std::vector<WorldPass::Blended> WorldPass::SortBlended() const {
    const RenderScene& scene = world.Get<RenderScene>();
    const Frustum frustum(viewProjection);
    const auto shows = [&](const Bounds& bounds, bool isOnTop) {
        // Things on top are drawn without a depth test, so being behind a wall must not drop them;
        // they still have to touch the frustum.
        return frustum.Touches(bounds) && (isOnTop || gpu.sieve.Shows(bounds));
    };
    const auto orderOf = [&](const Bounds& bounds, bool isOnTop) {
        // Ascending order puts the farthest first: distances 30 and 5 give -30 and -5. Something
        // on top at distance 5 gets 9995 and comes after both, which holds while distances stay
        // below 10000. On a tie, the stable sort keeps meshes before effects before canvases.
        return (isOnTop ? 1e4f : 0) - glm::distance(bounds.Center(), shot.viewpoint.position);
    };

    std::vector<Blended> items;
    for (const MeshDraw& draw : queue.blended)
        items.push_back({.order = orderOf(draw.bounds, false), .mesh = &draw});
    for (const Effect* effect : scene.effects.All()) {
        if (effect->IsGroundShadow()) continue;
        const Bounds bounds = effect->WorldBounds();
        if (!shows(bounds, effect->onTop) || PresenceOf(*effect, bounds) <= 0) continue;
        items.push_back({.order = orderOf(bounds, effect->onTop), .effect = effect});
    }
    for (DrawListSource* canvas : scene.canvases.All()) {
        const CanvasPlacement placement = canvas->Placement();
        if (!placement.toWorld || !shot.mask.Contains(placement.layer)) continue;
        const Bounds bounds = BoundsOf(placement);
        if (shows(bounds, placement.onTop))
            items.push_back({.order = orderOf(bounds, placement.onTop), .canvas = canvas});
    }
    std::ranges::stable_sort(items, {}, &Blended::order);
    return items;
}

void WorldPass::DrawEffect(const Effect& effect) {
    Color light = kWhite;
    if (effect.lit)
        light = shot.lighting.ambientSky + shot.lighting.lightColor * 0.7f +
                kWhite * (0.2f * shot.lighting.lamps);
    list.Clear();
    effect.Draw(list, shot.viewpoint, light.WithAlpha(PresenceOf(effect, effect.WorldBounds())));
    // Raises Opaque to Transparent, so that an effect's presence can still fade it.
    SetBlend(std::max(effect.blend, Blend::Transparent));
    SetDepthTest(!effect.onTop);
    gpu.Draw(list, viewProjection);
}

void WorldPass::DrawCanvas(DrawListSource& canvas) {
    const CanvasPlacement placement = canvas.Placement();
    const float distance = glm::distance(BoundsOf(placement).Center(), shot.viewpoint.position);
    const float pixelInWorld = 2 * shot.viewpoint.HalfHeightAt(distance) / shot.area.Size().y;
    list.Clear();
    // Converts a screen pixel into canvas units. With a half height of 5 over 1000 pixels a pixel
    // spans 0.01 in the world, and a canvas scaled by 0.02 sees that as 0.5. The floors keep a
    // canvas of zero height scale from dividing by zero.
    list.SetPixelSize(std::max(pixelInWorld / std::max(glm::length((*placement.toWorld)[1]), 1e-6f), 1e-6f));
    Guarded(nullptr, [&] { canvas.Draw(list); });
    SetBlend(Blend::Transparent);
    SetDepthTest(!placement.onTop);
    gpu.Draw(list, viewProjection * *placement.toWorld);
}

}  // namespace varuk
