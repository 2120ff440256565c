#pragma once

#include <map>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace varuk {

/// Names of objects; with their descendants they are all that a layer may drive. Empty for everything.
using JointMask = std::vector<std::string>;

/// Mixes clips, layer by layer, and puts the result on the objects below a root.
///
/// What a layer does not drive shows the layers below it, and in the end the value it had when it was first
/// driven. That rest value is put back once when no clip drives it any more; after that it is left alone.
class Rig {
public:
    explicit Rig(Object& root) : root(root) {}

    /// Rejects a clip that drives something which the root lacks. Playing it would pass over that.
    static void Validate(Object& root, const Clip& clip, Validation& validation);

    /// Adds a clip to the layer being mixed. A layer's weights add up to at most 1.
    void Mix(const Clip& clip, double phase, float weight, const JointMask* mask = nullptr);
    /// Lays what was mixed over the layers before it.
    void EndLayer(float weight);
    void Apply();

private:
    /// One driven value. Rotations are quaternions here.
    struct Slot {
        Channel::Kind kind;
        Handle<Object> object;
        Handle<Component> component = {};
        std::string name = {};
        const FieldAccess* access = nullptr;
        void* field = nullptr;
        Member<OperationInfo> setter = {};

        Vec4 rest{0};
        Vec4 value{0};
        Vec4 layerSum{0};
        float layerWeight = 0;
        bool isDriven = false;
        bool wasDriven = false;

        static std::optional<Slot> Find(Object& root, const Channel& channel);
        Vec4 Get() const;
        void Set(Vec4 newValue) const;
    };

    static constexpr int kUnbound = -1;

    /// Where a track goes, and for a track that holds one value, that value as it is mixed.
    struct Bound {
        int slot;
        std::optional<Vec4> constant;
    };

    /// The slot of each of the clip's tracks.
    const std::vector<Bound>& Bind(const Clip& clip, const JointMask* mask);
    int SlotFor(const Channel& channel, const JointMask* mask);

    Handle<Object> root;
    std::vector<Slot> slots;
    std::map<std::pair<const Clip*, const JointMask*>, std::vector<Bound>> bindings;
};

}  // namespace varuk
