#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// Keeps a canvas in the world facing the viewer. A class that overrides the frame hook calls this one.
class LookAtCamScript : public Component {
protected:
    void OnFrame() override { UpdateLookAtPlayer(); }
    void UpdateLookAtPlayer();
};

}  // namespace varuk
