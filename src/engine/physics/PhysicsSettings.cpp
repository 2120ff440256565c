/*
 * Holds the surface and world settings that physics reads from content, and fills in defaults
 * where content gives none. Contact values come from two materials, either of which may be null;
 * layer masks come from the list of separations.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/Content.h"

namespace varuk {

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction);
    type.Field("frictionCombine", &PhysicsMaterial::frictionCombine);
    type.Field("bounce", &PhysicsMaterial::bounce);
    type.Field("bounceCombine", &PhysicsMaterial::bounceCombine);
}
VARUK_REGISTER(PhysicsMaterial);

float PhysicsMaterial::FrictionBetween(const PhysicsMaterial* a, const PhysicsMaterial* b) {
    return Combined({OrUsual(a).friction, OrUsual(a).frictionCombine},
                    {OrUsual(b).friction, OrUsual(b).frictionCombine});
}

float PhysicsMaterial::BounceBetween(const PhysicsMaterial* a, const PhysicsMaterial* b) {
    return Combined({OrUsual(a).bounce, OrUsual(a).bounceCombine},
                    {OrUsual(b).bounce, OrUsual(b).bounceCombine});
}

void PhysicsMaterial::Validate(Validation& validation) const {
    validation.Require(friction >= 0, "friction must not be negative");
    validation.Require(bounce >= 0 && bounce <= 1, "bounce must be from 0 to 1");
}

// The larger enum value wins, so the order of `Combine` matters. Friction 0.6 with Average against
// 0.2 with Multiply is multiplied, to 0.12; were both Average, it would be 0.4. The order of the
// two surfaces makes no difference.
float PhysicsMaterial::Combined(Property a, Property b) {
    const Combine combine = std::max(a.combine, b.combine);
    if (combine == Combine::Minimum) return std::min(a.value, b.value);
    if (combine == Combine::Multiply) return a.value * b.value;
    if (combine == Combine::Maximum) return std::max(a.value, b.value);
    return (a.value + b.value) / 2;
}

const PhysicsMaterial& PhysicsMaterial::OrUsual(const PhysicsMaterial* material) {
    static const PhysicsMaterial usual;
    return material ? *material : usual;
}

void PhysicsSettings::Separation::Describe(Type<Separation>& type) {
    type.Field("layers", &Separation::layers).Required();
    type.Field("from", &Separation::from).Required();
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity);
    type.Field("apart", &PhysicsSettings::apart);
}
VARUK_REGISTER(PhysicsSettings);

const PhysicsSettings& PhysicsSettings::Of(const Content& content) {
    static const PhysicsSettings usual;
    const auto all = content.All<PhysicsSettings>();
    return all.empty() ? usual : *all.front();
}

// Each separation works both ways. With layers {3} and from {5}, layer 3 loses 5 and layer 5 loses
// 3. A layer in both sets loses both, and so no longer meets itself.
LayerMask PhysicsSettings::LayersMeeting(Layer layer) const {
    LayerMask meeting = LayerMask::All();
    for (const Separation& separation : apart) {
        if (separation.layers.Contains(layer)) meeting = meeting & ~separation.from;
        if (separation.from.Contains(layer)) meeting = meeting & ~separation.layers;
    }
    return meeting;
}

void PhysicsSettings::Validate(Validation& validation) const {
    // `Of` picks the first settings in the content, so any further ones fail here.
    validation.Require(&Of(GetContent()) == this, "there are physics settings already");
}

}  // namespace varuk
