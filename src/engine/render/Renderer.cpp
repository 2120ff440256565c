#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Sight.h"
#include "engine/render/Studio.h"
#include "engine/render/detail/ScreenLayer.h"
#include "engine/render/detail/WorldPass.h"
#include "engine/time/Time.h"

namespace varuk {
namespace {

/// Each picture costs a frame of its own up to several milliseconds, so a screen full of new icons fills in
/// over a few frames rather than holding one up.
constexpr std::size_t kPicturesPerFrame = 1;
constexpr int kMeshesPerFrame = 8;
constexpr Quality kStudioQuality{.viewDistance = kInfinity, .detail = 100};

Shot ShotOf(const Camera& camera, GLuint framebuffer, const Rect& area) {
    Shot shot{camera.GetViewpoint(), camera.mask, camera.clear, camera.background};
    shot.framebuffer = framebuffer;
    shot.area = area;
    shot.viewpoint.aspect = area.Size().x / area.Size().y;
    if (!camera.studioLight) {
        if (Environment* environment = Environment::Active()) shot.lighting = environment->GetLighting();
        shot.quality = The<Quality>();
        shot.hasLamps = true;
    }
    if (!camera.orthographic)
        shot.viewpoint.lens.farClip = std::min(camera.farClip, shot.quality.viewDistance);
    return shot;
}

Lighting FlatLighting() {
    return {.lightColor = kBlack,
            .ambientSky = kWhite,
            .ambientEquator = kWhite,
            .ambientGround = kWhite,
            .shaping = 0};
}

}  // namespace

struct Renderer::State {
    explicit State(World& drawn) : world(drawn), pass(gpu, drawn) {}

    void DrawScreen(GLuint framebuffer, IVec2 size);
    void DrawTargets(std::span<const Camera* const> cameras);
    /// The cameras, through whatever the quality asks for on the way to the framebuffer.
    void DrawWorld(std::span<const Camera* const> cameras, GLuint framebuffer, IVec2 size);
    void DrawCameras(std::span<const Camera* const> cameras, GLuint framebuffer, IVec2 size);
    /// Covers the bound framebuffer of that size with the finishing shader, from a picture of the world
    /// `drawn` pixels large.
    void Finish(unsigned features, IVec2 size, IVec2 drawn);
    /// The screen's canvases: their lists and the picture of those that are kept, and then all over the
    /// world.
    void PrepareCanvases(IVec2 size);
    void LayCanvases(GLuint framebuffer, IVec2 size);
    /// Has a few more meshes built, so that all are there soon after a load and not only when one is neared.
    void BuildAhead();
    Image Paint(const Picture& picture);
    /// Tells whether there were any.
    bool PaintPictures(std::size_t most);
    /// Draws until all pictures and render targets that show are there, and gives the result.
    Image Develop(IVec2 size, const std::function<void(GLuint)>& draw);

    World& world;
    Gpu gpu;
    WorldPass pass;
    /// Each frame's lists of the screen's canvases, whose storage is used again.
    std::vector<DrawList> canvasLists;
    ScreenLayer screenLayer;
    std::size_t nextToBuild = 0;
    std::unique_ptr<Framebuffer> scene;
    std::unique_ptr<Framebuffer> sceneSamples;
    /// When the scene was loaded whose first frame was drawn last.
    std::optional<double> drawnAfterLoad;
};

void Renderer::State::DrawScreen(GLuint framebuffer, IVec2 size) {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : world.Get<RenderScene>().cameras.All()) cameras.push_back(camera);
    std::ranges::stable_sort(cameras, {}, &Camera::depth);

    // The canvases' kept picture shows the render targets. It is painted before the world is drawn: a
    // software driver that is to show what it is still drawing first finishes all that it was given.
    DrawTargets(cameras);
    PrepareCanvases(size);
    std::erase_if(cameras,
                  [](const Camera* camera) { return camera->target || camera->PixelRect().IsEmpty(); });
    DrawWorld(cameras, framebuffer, size);
    LayCanvases(framebuffer, size);
}

void Renderer::State::DrawTargets(std::span<const Camera* const> cameras) {
    for (const Camera* camera : cameras) {
        if (!camera->target) continue;
        if (const Framebuffer* target =
                gpu.textures.TakeIfShown(*camera->target, Time::RealNow(), camera->redrawSeconds)) {
            DrawCameras({&camera, 1}, target->Name(), target->Size());
        }
    }
}

void Renderer::State::DrawWorld(std::span<const Camera* const> cameras, GLuint framebuffer, IVec2 size) {
    const Quality& quality = world.Get<Quality>();
    const IVec2 inner = glm::max(IVec2(Vec2(size) * std::clamp(quality.renderScale, 0.1f, 2.0f)), 1);
    const unsigned features = (quality.edgeSmoothing ? kSmoothed : 0u) |
                              (quality.postProcessing ? kGraded : 0u) | (inner != size ? kScaled : 0u);
    if (cameras.empty() || (features == 0 && quality.multisamples <= 1)) {
        return DrawCameras(cameras, framebuffer, size);
    }
    if (features == kGraded && quality.multisamples <= 1 && gpu.canFetchPixels) {
        // Each pixel is graded where it was drawn.
        scene.reset();
        DrawCameras(cameras, framebuffer, size);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return Finish(features | kFetched, size, size);
    }

    // At the screen's own size and one sample, the world is drawn with the framebuffer's depth, and only its
    // colour is copied out to be finished.
    const bool isOwnSize = inner == size && quality.multisamples <= 1;
    const Framebuffer& plain = Framebuffer::Fit(scene, inner, 1, !isOwnSize);
    if (quality.multisamples > 1 || isOwnSize) {
        const GLuint drawn =
            isOwnSize ? framebuffer : Framebuffer::Fit(sceneSamples, inner, quality.multisamples).Name();
        DrawCameras(cameras, drawn, inner);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain.Name());
        glBlitFramebuffer(0, 0, inner.x, inner.y, 0, 0, inner.x, inner.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
        DrawCameras(cameras, plain.Name(), inner);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindTexture(GL_TEXTURE_2D, plain.ColorTexture());
    Finish(features, size, inner);
}

void Renderer::State::Finish(unsigned features, IVec2 size, IVec2 drawn) {
    glViewport(0, 0, size.x, size.y);
    SetBlend(Blend::Opaque);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    gpu.shaders.Use(ShaderKind::Finish, features | kTextured);
    gpu.shaders.Set(Uniform::finish, Vec4(1.0f / Vec2(drawn), 0, 0));
    gpu.DrawCover();
}

void Renderer::State::DrawCameras(std::span<const Camera* const> cameras, GLuint framebuffer, IVec2 size) {
    if (cameras.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) {
        const Vec4 area = camera->viewport * Vec4(size, size);
        Shot shot = ShotOf(*camera, framebuffer, {{area.x, area.y}, {area.x + area.z, area.y + area.w}});
        shot.isFirst = camera == cameras.front();
        pass.Draw(shot);
    }
}

void Renderer::State::PrepareCanvases(IVec2 size) {
    std::vector<std::pair<int, DrawListSource*>> canvases;
    for (DrawListSource* canvas : world.Get<RenderScene>().canvases.All()) {
        const CanvasPlacement placement = canvas->Placement();
        if (!placement.toWorld) canvases.emplace_back(placement.order, canvas);
    }
    std::ranges::stable_sort(canvases, {}, [](const auto& item) { return item.first; });

    canvasLists.resize(canvases.size());
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        canvasLists[i].Clear();
        Guarded(nullptr, [&] { canvases[i].second->Draw(canvasLists[i]); });
    }
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    SetBlend(Blend::Transparent);
    screenLayer.Prepare(gpu, canvasLists, size);
}

void Renderer::State::LayCanvases(GLuint framebuffer, IVec2 size) {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    SetBlend(Blend::Transparent);
    screenLayer.Lay(gpu, canvasLists, framebuffer, size);
}

void Renderer::State::BuildAhead() {
    const auto& renderers = world.Get<RenderScene>().meshes.All();
    for (int i = 0; i < kMeshesPerFrame && !renderers.empty(); ++i) {
        const MeshRenderer& renderer = *renderers[nextToBuild++ % renderers.size()];
        for (Detail detail : {Detail::Middle, Detail::Far}) renderer.GetMesh(detail);
    }
}

Image Renderer::State::Paint(const Picture& picture) {
    // The content outlives this world, so the pointer need own nothing.
    World studio({std::shared_ptr<void>(), &world.GetContent()});
    const Framebuffer canvas(IVec2(picture.size) * 2);
    Shot shot{
        .viewpoint = StagePicture(picture), .background = picture.background, .quality = kStudioQuality};
    if (picture.flat) shot.lighting = FlatLighting();
    shot.lighting.lightDirection = shot.viewpoint.rotation * glm::normalize(Vec3(-0.5f, 0.6f, -0.6f));
    shot.framebuffer = canvas.Name();
    shot.area = {{0, 0}, canvas.Size()};
    WorldPass(gpu, studio).Draw(shot);
    return canvas.Read().Halved();
}

bool Renderer::State::PaintPictures(std::size_t most) {
    std::vector<const Texture*> textures = gpu.textures.Unpainted();
    textures.resize(std::min(textures.size(), most));
    for (const Texture* texture : textures) {
        Image image;
        Guarded(nullptr, [&] { image = Paint(*texture->GetPicture()); });
        gpu.textures.SetPainting(*texture, image);
    }
    return !textures.empty();
}

Image Renderer::State::Develop(IVec2 size, const std::function<void(GLuint)>& draw) {
    const Framebuffer film(glm::max(size, 1));
    for (int round = 0; round < 3; ++round) {
        gpu.stats = {};
        draw(film.Name());
        const bool hasNewTargets = gpu.textures.TakeHasNewTargets();
        if (!PaintPictures(SIZE_MAX) && !hasNewTargets) break;
    }
    return film.Read();
}

Renderer::Renderer(World& world) {
    if (!glGetString(GL_VERSION)) throw Fault("there is no OpenGL ES 3 context to draw with");
    // Software drivers allocate and free large blocks in every frame.
    Desktop::KeepFreedMemory();
    state = std::make_unique<State>(world);
}

Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    state->world.Get<Sight>().BeginFrame(Time::Frame());
    state->BuildAhead();
    state->PaintPictures(kPicturesPerFrame);
    state->gpu.stats = {};
    state->DrawScreen(0, state->world.Get<Display>().Size());
    state->gpu.sieve.Sweep();
    state->gpu.meshes.Sweep();
    state->gpu.textures.Sweep();
    // Loading a scene and building the meshes of its first frame leave much free in the heap, which the
    // frames after it never fill again.
    const double loadedAt = state->world.Get<FrameClock>().sceneLoadedAt;
    if (std::exchange(state->drawnAfterLoad, loadedAt) != loadedAt) Desktop::ReturnFreedMemory();
}

Image Renderer::Screenshot() {
    const IVec2 size = state->world.Get<Display>().Size();
    return state->Develop(size, [&](GLuint film) { state->DrawScreen(film, size); });
}

Image Renderer::Photograph(const Camera& camera, IVec2 size) {
    return state->Develop(
        size, [&](GLuint film) { state->DrawWorld(std::array{&camera}, film, glm::max(size, 1)); });
}

Image Renderer::Paint(const Picture& picture) {
    state->gpu.stats = {};
    const Image image = state->Paint(picture);
    return state->PaintPictures(SIZE_MAX) ? state->Paint(picture) : image;
}

void Renderer::Finish() {
    glFinish();
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        Log::Error("OpenGL met error {:#x}", error);
    }
}

DrawStats Renderer::Stats() const {
    return state->gpu.stats;
}

}  // namespace varuk
