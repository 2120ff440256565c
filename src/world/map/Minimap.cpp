/*
 * Keeps the minimap centred on the player, turned with the view and drawn into a texture of the
 * right shape. The camera follows the player first and then places the icons relative to its new
 * position. The components look up what they lack through the map screen or the holder of map
 * objects, and try again each frame until it is there.
 */
#include "world/map/Minimap.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/ImageBox.h"
#include "engine/widgets/Widget.h"
#include "world/map/MapScreenScript.h"

namespace varuk {

void MinimapCameraScript::Describe(Type<MinimapCameraScript>& type) {
    type.Field("player", &MinimapCameraScript::player);
    type.Field("mapMarker", &MinimapCameraScript::mapMarker);
    type.Field("questTargetIcon", &MinimapCameraScript::questTargetIcon);
    type.Field("mapMarkerBoundaryDistanceFromEdge", &MinimapCameraScript::mapMarkerBoundaryDistanceFromEdge);
}
VARUK_REGISTER(MinimapCameraScript);

void MinimapCameraScript::OnStart() {
    cam = Get<Camera>();
}

void MinimapCameraScript::OnLateFrame() {
    if (!player) {
        if (const auto map = MapScreenScript::Existing()) player = map->player;
        if (!player) return;
    }
    const Vec3 followed = player->Position();
    // Moves before the icons are clamped, because Clamp measures from the camera's position. The
    // camera keeps its own height.
    GetObject().SetPosition({followed.x, Position().y, followed.z});

    if (!cam) return;
    // The icon's parent serves as its anchor, so an icon without a parent is left alone.
    if (questTargetIcon && questTargetIcon->IsActive() && questTargetIcon->Parent()) {
        Clamp(*questTargetIcon->Parent(), *questTargetIcon);
    }
    if (!mapMarker || !mapMarker->GetObject().IsActive() || mapMarker->isMapScrenOpen) return;
    if (mapMarker->markerSprite) Clamp(mapMarker->GetObject(), *mapMarker->markerSprite);
}

void MinimapCameraScript::Clamp(Object& anchor, Object& icon) const {
    const Vec3 marker = anchor.Position();
    const Vec2 d{marker.x - Position().x, marker.z - Position().z};
    // The rim's radius, which should not be negative. With a size of 20 and a margin of 1 it is
    // 19: an anchor offset by (30, 40) is 50 away, so its icon goes to 19 * (0.6, 0.8) = (11.4,
    // 15.2) from the centre. An offset of zero takes the first branch and is never normalized.
    const float r = cam->orthographicSize - mapMarkerBoundaryDistanceFromEdge;
    if (glm::length(d) <= r) {
        // Clears x and z but keeps the icon's local height.
        icon.SetLocalPosition(icon.LocalPosition() * Vec3(0, 1, 0));
    } else {
        const Vec2 rim = glm::normalize(d) * r;
        icon.SetPosition({Position().x + rim.x, icon.Position().y, Position().z + rim.y});
    }
}

void MinimapCamViewScript::Describe(Type<MinimapCamViewScript>& type) {
    type.Field("cameraRoot", &MinimapCamViewScript::cameraRoot);
}
VARUK_REGISTER(MinimapCamViewScript);

void MinimapCamViewScript::OnLateFrame() {
    if (!cameraRoot) {
        if (const auto map = MapScreenScript::Existing()) cameraRoot = map->player;
        if (!cameraRoot) return;
    }
    // The view's yaw becomes a roll of the opposite sign on an icon that lies flat: a yaw of 30
    // gives (90, -90, -30).
    GetObject().SetEuler({90, -90, -cameraRoot->Euler().y});
}

void RenderTextureRescaler::Describe(Type<RenderTextureRescaler>& type) {
    type.Field("cameraToUpdate", &RenderTextureRescaler::cameraToUpdate);
    type.Field("targetResolution", &RenderTextureRescaler::targetResolution);
}
VARUK_REGISTER(RenderTextureRescaler);

void RenderTextureRescaler::OnCreate() {
    rawImage = Get<ImageBox>();
    if (rawImage && rawImage->GetTexture()) currentTexture = rawImage->GetTexture();
    if (!currentTexture) currentTexture = Texture::RenderTarget({targetResolution, targetResolution});
    aspect = 0;
    // With neither a camera nor a holder to get one from, the component removes itself.
    if (!cameraToUpdate && !MapStuffSceneInstance::Existing()) {
        Log::Warning("You need to define a camera that receives the Render Texture!");
        DestroyComponent();
    }
}

void RenderTextureRescaler::OnLateFrame() {
    if (!cameraToUpdate) {
        // Looked up only now: while a scene replaces another, the map of the scene that goes may still
        // answer.
        const auto stuff = MapStuffSceneInstance::Existing();
        if (!stuff || !stuff->minimapCamera) return;
        cameraToUpdate = stuff->minimapCamera->Get<Camera>();
        if (!cameraToUpdate) return;
        // Zero stands for "no texture made for this camera yet", so the comparison below fails and
        // MakeTexture runs even if the image kept its shape.
        aspect = 0;
    }
    if (!rawImage) return;
    // As laid out last, which forces no layout of the whole screen in every frame.
    const Vec2 size = Widget::Of(GetObject()).LaidOutSize();
    // An image without a height yet is skipped, which also avoids a division by zero.
    if (size.y <= 0) return;
    const float a = size.x / size.y;
    if (a == aspect) return;
    aspect = a;
    MakeTexture();
}

void RenderTextureRescaler::MakeTexture() {
    // The height is fixed and the width follows the shape, cut down to a whole number: with 512,
    // an image of 300 by 200 gets 768 by 512. The camera is enabled only once it has this texture
    // as its target.
    currentTexture = Texture::RenderTarget(
        {static_cast<int>(aspect * static_cast<float>(targetResolution)), targetResolution});
    rawImage->SetTexture(currentTexture);
    cameraToUpdate->target = currentTexture;
    cameraToUpdate->SetEnabled(true);
}

}  // namespace varuk
