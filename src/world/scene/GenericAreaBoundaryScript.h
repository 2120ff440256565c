#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// A box along the world's axes, between two markers. Its edges count as inside.
class GenericAreaBoundaryScript : public Component {
public:
    static void Describe(Type<GenericAreaBoundaryScript>& type);

    /// False when a marker is missing.
    bool IsWithinBoundary(Vec3 pos) const;
    /// Without `includeYAxis`, at the height of the top left marker.
    Vec3 GetRandomPosWithinBoundary() const;

private:
    /// The least X, and the greatest Y and Z.
    Handle<Object> areaBoundaryTopLeft;
    Handle<Object> areaBoundaryBotRight;
    bool includeYAxis = false;
};

}  // namespace varuk
