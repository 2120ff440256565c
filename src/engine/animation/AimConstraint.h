#pragma once

#include "engine/animation/Constraint.h"

namespace varuk {

/// Turns its object's +Z towards weighted targets, within limits that count from its parent's +Z.
class AimConstraint : public Constraint {
public:
    struct Source {
        static void Describe(Type<Source>& type);

        Handle<Object> target;
        float weight = 1;
    };

    static void Describe(Type<AimConstraint>& type);

    const std::vector<Source>& Sources() const { return sources; }
    void SetSources(std::vector<Source> value) { sources = std::move(value); }
    /// Makes this the only source.
    void SetTarget(Object* target) { sources = {{target}}; }

private:
    void Solve() override;

    std::vector<Source> sources;
    float maxYaw = 180;
    float maxPitch = 90;
};

}  // namespace varuk
