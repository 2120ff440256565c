#pragma once

#include "engine/scene/Component.h"

namespace varuk {

class Outline;

/// Outlines the meshes below it, over everything else. It is enabled exactly while it does.
class HightlightObject : public Component {
public:
    static void Describe(Type<HightlightObject>& type);

    void Highlight(bool flag);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Color highlightColor = kWhite;
    float durationAnimation = 1;

    Handle<Outline> outline;
};

}  // namespace varuk
