#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace varuk {

class Camera;
class ImageBox;
class MapMarkerScript;
class Texture;

/// The camera above the player that draws the minimap, and keeps the marker's icon on its rim when the
/// marker lies beyond it.
class MinimapCameraScript : public Component {
public:
    static void Describe(Type<MinimapCameraScript>& type);

    Handle<Object> player;
    Handle<MapMarkerScript> mapMarker;
    /// The minimap's icon of the quest target, which keeps to the rim in the same way.
    Handle<Object> questTargetIcon;
    float mapMarkerBoundaryDistanceFromEdge = 1;

private:
    void OnStart() override;
    /// Puts the icon on its anchor's spot, or on the rim in its direction.
    void Clamp(Object& anchor, Object& icon) const;
    void OnLateFrame() override;

    Handle<Camera> cam;
};

/// Turns the minimap's view icon as the player looks about.
class MinimapCamViewScript : public Component {
public:
    static void Describe(Type<MinimapCamViewScript>& type);

    Handle<Object> cameraRoot;

private:
    void OnLateFrame() override;
};

/// Gives the minimap's image a texture of its own shape, and the camera that draws into it.
class RenderTextureRescaler : public Component {
public:
    static void Describe(Type<RenderTextureRescaler>& type);

    const std::shared_ptr<Texture>& CurrentTexture() const { return currentTexture; }

    Handle<Camera> cameraToUpdate;
    int targetResolution = 512;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void MakeTexture();

    std::shared_ptr<Texture> currentTexture;
    Handle<ImageBox> rawImage;
    float aspect = 0;
};

}  // namespace varuk
