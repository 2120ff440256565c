/*
 * Stages a subject in the current world and works out the camera that shows it. A subject is
 * spawned or created, given its model and rim, and then framed either around a given point or by
 * measuring its solid triangles. Both ways end in the same function, which turns a height to be
 * shown into a camera distance.
 */
#include "engine/render/Studio.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"

namespace varuk {
namespace {

/// A long lens, which flatters faces and keeps boxes square.
constexpr float kFieldOfView = 24;

Quat ViewRotation(const Framing& framing) {
    return FromEuler({framing.view.x, 180 + framing.view.y, 0});
}

/// The corners of all solid triangles, in the world's space.
std::vector<Vec3> SolidPoints(Object& subject) {
    std::vector<Vec3> points;
    std::vector<Mat4> pose;
    for (const MeshRenderer* renderer : subject.GetAllInChildren<MeshRenderer>()) {
        const Mesh* mesh = renderer->GetMesh().get();
        if (!mesh || !renderer->IsEnabled()) continue;
        pose = {renderer->GetObject().Matrix()};
        if (!mesh->joints.empty()) renderer->GetSkin().Pose(*mesh, renderer->GetObject(), pose);
        for (const MeshSection& section : mesh->sections) {
            if (section.blend > Blend::Transparent) continue;
            for (std::uint32_t index :
                 std::span(mesh->indices).subspan(section.firstIndex, section.indexCount)) {
                const Vertex& vertex = mesh->vertices[index];
                // A vertex follows its first joint alone, without blending weights, which is near
                // enough for measuring. In a rigid mesh that joint has to be 0, as the pose then
                // holds only the object's matrix.
                points.emplace_back(pose[vertex.joints[0]] * Vec4(vertex.position, 1));
            }
        }
    }
    return points;
}

}  // namespace

Object& SpawnForDisplay(const Template& source) {
    World& world = World::Current();
    // The copy stays inactive until the unwanted components have been destroyed and a step of no
    // length has passed, so they don't get to run. The second step lets those that remain take up
    // their work.
    Object& subject = source.Spawn({.active = false});
    for (Object* object : subject.Subtree()) {
        for (Component* component : object->Components()) {
            if (component->GetType().order > kEngineOrder / 2) component->DestroyComponent();
        }
    }
    world.Advance(0);
    subject.SetActive(true);
    world.Advance(0);
    return subject;
}

Viewpoint FramePoint(Vec3 focus, float height, const Framing& framing) {
    const Quat rotation = ViewRotation(framing);
    // Half the height over the tangent of half the angle: a height of 2 gives a distance of about
    // 4.7. The near and far planes scale with it, so subjects of any size keep the same depth
    // range.
    const float distance = height / 2 / std::tan(glm::radians(kFieldOfView) / 2);
    const Lens lens{kFieldOfView, distance / 20, distance * 50, framing.flat, height / 2};
    return {focus - rotation * kForward * distance, rotation, lens, framing.aspect};
}

Viewpoint FrameSubject(Object& subject, const Framing& framing) {
    const std::vector<Vec3> points = SolidPoints(subject);
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    if (bounds.IsEmpty()) return FramePoint(subject.Position(), 2, framing);

    // Perspective makes the fit depend on the viewpoint, so it is closed in on.
    Vec3 focus = bounds.Center();
    // A subject that is a single point would otherwise give a height, and so a camera distance, of
    // 0.
    float height = std::max(glm::length(bounds.Size()), 0.001f);
    for (int round = 0; round < 4; ++round) {
        const Viewpoint view = FramePoint(focus, height, framing);
        Bounds seen;
        for (const Vec3& point : points) seen.Include(view.Project(point));
        focus = view.Unproject({Vec2(seen.Center()), glm::distance(focus, view.position)});
        // The height settles once the subject fills all but the margins. With a margin of 0.05, a
        // subject that spans 0.45 of the picture gives 0.45 / 0.9, so the height is halved. The
        // margin has to stay below 0.5.
        height *= std::max({seen.Size().x, seen.Size().y, 0.01f}) / (1 - 2 * framing.margin);
    }
    return FramePoint(focus, height, framing);
}

Viewpoint StagePicture(const Picture& picture) {
    Object& subject = picture.source ? SpawnForDisplay(*picture.source) : World::Current().Create("Subject");
    if (picture.model) {
        subject.Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.SetModel(picture.model);
            renderer.SetVariant({.colors = picture.colors});
        });
    }
    for (GroundShadow* shadow : subject.GetAllInChildren<GroundShadow>()) shadow->SetEnabled(false);
    if (!picture.flat) {
        Outline& rim = subject.Add<Outline>();
        rim.color = picture.rim;
        rim.width = 5;
        // The outline has to be at full strength at once, as the picture may be drawn in the very
        // next frame.
        rim.fadeSeconds = 0;
        rim.FadeIn();
    }
    const Framing framing{picture.view, picture.size.x / picture.size.y, picture.margin, picture.flat};
    return picture.focus ? FramePoint(subject.ToWorld(*picture.focus), picture.height, framing)
                         : FrameSubject(subject, framing);
}

}  // namespace varuk
