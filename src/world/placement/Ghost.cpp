/*
 * Builds an item's ghost and tells whether the item would fit where the ghost stands. MakeGhost
 * spawns the preview under a pivot at the origin and shifts it until its anchor lies on the pivot,
 * so posing the pivot on a surface poses the item. The detector must be added before the pivot
 * moves: it records the colliders' boxes once, and Detect tests them at the pivot's current pose.
 */
#include "world/placement/Ghost.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Spawner.h"
#include "world/items/BuildItem.h"

namespace varuk {
namespace {

constexpr Layer kGhostLayer{14};
/// Things may come this far into each other, so that a ghost can stand flush against them.
constexpr float kClearance = 0.01f;

void KeepOnlyShape(Blueprint& blueprint) {
    std::erase_if(blueprint.components, [](const Blueprint::ComponentPlan& plan) {
        return !plan.type->IsA(TypeOf<MeshRenderer>()) && !plan.type->IsA(TypeOf<Collider>());
    });
    for (Blueprint& child : blueprint.children) KeepOnlyShape(child);
}

Object& SpawnPreview(const BuildItem& item, Object& pivot) {
    if (item.GhostCache()) return item.GhostCache()->Spawn({.parent = &pivot});

    // A copy, so the template stays whole. It is stripped before spawning, so the item's other
    // components never exist on the ghost.
    Blueprint blueprint = item.GetTemplate()->GetBlueprint();
    KeepOnlyShape(blueprint);
    Spawner spawner(World::Current(), {&blueprint, 1}, &pivot, The<Scenes>().ActiveName());
    spawner.Wake();
    // The item's triggers are for using it, and take no room.
    for (const auto& collider : pivot.GetAllInChildren<Collider>()) {
        // The detector skips disabled colliders, so a trigger adds no volume.
        if (collider->IsTrigger()) collider->SetEnabled(false);
    }
    return *spawner.Roots().front();
}

/// The point by which a ghost that stands at the origin meets its surface.
Vec3 FindAnchor(Object& ghost, Vec3 awayFromSurface) {
    if (const auto marker = ghost.Find("GHOST PIVOT POS")) return marker->Position();
    const Bounds bounds = MeshBounds(ghost);
    if (bounds.IsEmpty()) return Vec3(0);

    const Vec3 center = bounds.Center();
    const float halfHeight = std::abs(glm::dot(bounds.Extents(), awayFromSurface));
    // A box 2 high centered at height 1 keeps its origin as the anchor. Centered at 0, its anchor
    // is at -1, and MakeGhost lifts the ghost by 1.
    const bool isOriginAtBase = glm::dot(center, awayFromSurface) >= 0.9f * halfHeight;
    return isOriginAtBase ? Vec3(0) : center - awayFromSurface * halfHeight;
}

}  // namespace

PivotHelper& PivotHelper::MakeGhost(const BuildItem& item) {
    Object& pivot = World::Current().Create("Temp_Ghost_Pivot_Parent");
    Object& ghost = SpawnPreview(item, pivot);
    for (Object* part : pivot.Subtree()) {
        part->SetLayer(kGhostLayer);
        part->SetTag({});
    }
    // A ceiling item is modelled as it hangs, while the pivot's +Y will point down.
    ghost.SetPose(Vec3(0), AngleAxis(item.isCeilingObject ? 180 : 0, kForward));
    ghost.SetPosition(-FindAnchor(ghost, item.isWallObject ? kForward : kUp));
    return pivot.Add<PivotHelper>();
}

void PlaceObjCollisionDetector::OnCreate() {
    meshes = GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    for (const auto& mesh : meshes) {
        mesh->castShadows = false;
        mesh->isStatic = false;
    }
    // Switched off once recorded, so that the ghost cannot block its own overlap test.
    for (const auto& collider : GetAllInChildren<Collider>()) {
        if (collider->IsEnabled()) volumes.push_back(collider->WorldBounds());
        collider->SetEnabled(false);
    }
}

bool PlaceObjCollisionDetector::Detect() {
    const bool isColliding =
        std::ranges::any_of(volumes, [this](const Bounds& box) { return Overlaps(box); });
    for (const auto& mesh : meshes) mesh->SetMaterial(isColliding ? unplaceableMat : placeableMat);
    return isColliding;
}

bool PlaceObjCollisionDetector::Overlaps(const Bounds& volume) const {
    // A box from 0 to 1 above the surface is tested from 0.02 to 1. The lower limit on the size
    // keeps a very thin box from turning negative.
    const Vec3 center = GetObject().ToWorld(volume.Center() + awayFromSurface * kClearance);
    const Vec3 size = glm::max(volume.Size() - 2 * kClearance, Vec3(kClearance));
    return !Physics::OverlapBox(center, size, Rotation(), {blockingLayers, Triggers::Ignore}).empty();
}

}  // namespace varuk
