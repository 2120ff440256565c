#pragma once

#include "engine/scene/Component.h"

namespace varuk {

/// A line round the meshes on its object and below it, which fades in and out in real time.
class Outline : public Component {
public:
    static void Describe(Type<Outline>& type);

    void FadeIn() { FadeTo(true); }
    void FadeOut() { FadeTo(false); }
    /// Whether it is shown or on its way there.
    bool IsOn() const { return on; }
    /// How far it has faded in, from 0 to 1.
    float Strength() const;

    Color color;
    /// In pixels of a screen 720 high.
    float width = 2;
    float fadeSeconds = 0.15f;

private:
    void OnEnable() override;
    void OnDisable() override;

    void FadeTo(bool value);

    bool on = false;
    /// The fade is worked out from its start, so that idle outlines cost nothing.
    float startStrength = 0;
    float startTime = -kInfinity;
};

}  // namespace varuk
