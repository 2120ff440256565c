#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// Keeps a canvas in the world facing the viewer. A class that overrides the frame hook calls this one.
class LookAtCamScript : public Component {
public:
    static void Describe(Type<LookAtCamScript>& type);

    /// Nearer than this the canvas shrinks with the distance, so that it keeps the size on screen that it has
    /// from here; 0 keeps its size at any distance.
    float fullSizeDistance = 0;
    /// The smallest share of its size that it shrinks to.
    float nearestScale = 0.35f;

protected:
    void OnFrame() override { UpdateLookAtPlayer(); }
    void UpdateLookAtPlayer();

private:
    /// Its own scale, taken the first time that it turns.
    std::optional<Vec3> _fullScale;
};

}  // namespace varuk
