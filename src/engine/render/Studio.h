#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/World.h"

namespace varuk {

/// A copy of the template in the current world, in which only the engine's own components run. This takes
/// frames, so the world should be one made for the purpose.
Object& SpawnForDisplay(const Template& source);

/// How a subject is to be shown; see the fields of the same names in `Picture`.
struct Framing {
    Vec2 view;
    float aspect = 1;
    float margin = 0.05f;
    bool flat = false;
};

/// The viewpoint from which the meshes on the object and below it just fill the picture.
Viewpoint FrameSubject(Object& subject, const Framing& framing);
/// The viewpoint that shows `height` metres around a point.
Viewpoint FramePoint(Vec3 focus, float height, const Framing& framing);

/// Puts the picture's subject into the current world, and gives the viewpoint that shows it.
Viewpoint StagePicture(const Picture& picture);

}  // namespace varuk
