/*
 * Renders a subject at eight moments of an animation into one image. The moments are posed twice:
 * first to measure the space the subject sweeps through, then, with the camera fixed to frame all
 * of that, to capture each cell.
 */
#include "ClipStrip.h"

#include <ranges>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Studio.h"

namespace varuk {
namespace {

constexpr int kMoments = 8;

// A looping clip is divided by 8, so the last moment is 7/8 and does not repeat the first. Any
// other is divided by 7, so that moment 7 shows its very end.
void PoseAt(Animator& animator, const std::vector<const Clip*>& clips, int moment) {
    const double phase = static_cast<double>(moment) / (clips.back()->Loops() ? kMoments : kMoments - 1);
    for (const Clip* clip : clips) animator.Overlay(*clip, {phase, phase});
    animator.GetWorld().Advance(0);
}

}  // namespace

Image ClipStrip(Object& subject, std::string_view clipIds, Vec2 view, IVec2 size) {
    std::vector<const Clip*> clips;
    for (const auto id : std::views::split(clipIds, ',')) {
        clips.push_back(&subject.GetWorld().GetContent().Get<Clip>({id.begin(), id.end()}));
    }
    const Handle<Animator> existing = subject.GetInChildren<Animator>();
    Animator& animator = existing ? *existing : subject.Add<Animator>();

    // One viewpoint for all, so that what stands still looks still.
    Bounds swept;
    for (int moment = 0; moment < kMoments; ++moment) {
        PoseAt(animator, clips, moment);
        swept.Include(MeshBounds(subject));
    }
    // A size of 1600x200 gives one row of eight cells, 800x400 two rows of four.
    const int rows = size.x >= 3 * size.y ? 1 : 2;
    const int columns = kMoments / rows;
    const IVec2 cell = glm::max(size / IVec2(columns, rows), 1);
    const float aspect = Vec2(cell).x / cell.y;
    // Width or depth counts by the height it needs: 2 wide in a cell of aspect 0.5 needs a height
    // of 4.
    const float height = std::max(swept.Size().y, std::max(swept.Size().x, swept.Size().z) / aspect);
    // The margin keeps what reaches towards the camera, such as a sitter's feet, inside the frame.
    const Viewpoint framed = FramePoint(swept.Center(), height * 1.12f, {view, aspect});

    Quality& quality = The<Quality>();
    quality.detail = quality.viewDistance = 1000;
    quality.fog = quality.postProcessing = false;
    Camera& camera = *Camera::Main();
    camera.GetObject().SetPose(framed.position, framed.rotation);
    static_cast<Lens&>(camera) = framed.lens;

    Image strip(size, kBlack);
    for (int moment = 0; moment < kMoments; ++moment) {
        PoseAt(animator, clips, moment);
        // Captured at twice the size and halved, which smooths the edges.
        strip.Paste(camera.Capture(cell * 2).Halved(), cell * IVec2(moment % columns, moment / columns));
    }
    return strip;
}

}  // namespace varuk
