#pragma once

#include <array>
#include <vector>

#include "engine/scene/Layers.h"

namespace varuk {

/// How the values of two touching surfaces give one. Where their modes differ, the later one here holds.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// How a surface grips and bounces. Colliders without one have these defaults.
class PhysicsMaterial : public Asset {
public:
    static void Describe(Type<PhysicsMaterial>& type);

    /// Either may be null.
    static float FrictionBetween(const PhysicsMaterial* a, const PhysicsMaterial* b);
    static float BounceBetween(const PhysicsMaterial* a, const PhysicsMaterial* b);

    void Validate(Validation& validation) const override;

private:
    struct Property {
        float value = 0;
        Combine combine = Combine::Average;
    };

    static float Combined(Property a, Property b);
    static const PhysicsMaterial& OrUsual(const PhysicsMaterial* material);

    float friction = 0.6f;
    Combine frictionCombine = Combine::Average;
    float bounce = 0;
    Combine bounceCombine = Combine::Average;
};

/// Gravity, and which layers meet. Content has at most one.
class PhysicsSettings : public Asset {
public:
    /// No collisions or trigger contacts between a layer of the one set and a layer of the other.
    struct Separation {
        static void Describe(Type<Separation>& type);

        LayerMask layers;
        LayerMask from;
    };

    static void Describe(Type<PhysicsSettings>& type);
    /// The content's, or the defaults.
    static const PhysicsSettings& Of(const Content& content);

    Vec3 Gravity() const { return gravity; }
    LayerMask LayersMeeting(Layer layer) const;

    void Validate(Validation& validation) const override;

private:
    Vec3 gravity{0, -9.81f, 0};
    std::vector<Separation> apart;
};

}  // namespace varuk
