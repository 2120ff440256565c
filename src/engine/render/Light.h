#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// A point light. It casts no shadows, and shines only while `Quality::pointLights` is on, so a lamp also
/// needs a glowing model and a painted pool of light. The sun and the moon are the `Environment`'s.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    Color color{1, 0.82f, 0.58f};
    float intensity = 1;
    /// The distance at which it has faded to nothing.
    float range = 6;
    /// Whether it comes up with the night, rather than shining at all hours.
    bool nightOnly = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace varuk
