#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// A lamp. While its object is shown it paints a soft pool of light on all around it, on every preset; hide
/// the object to put it out. While it is also enabled and `Quality::pointLights` is on, it is a point light
/// that shapes what it falls on. It casts no shadows. The sun and the moon are the `Environment`'s.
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
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace varuk
