#pragma once

#include <map>
#include <vector>

#include "engine/animation/Motion.h"

namespace varuk {

/// Layers of states, and the parameters that lead from one state to another; see docs/animation.md.
class AnimationGraph : public Asset {
public:
    static constexpr int kNone = -1;

    /// Flags and triggers are 0 or 1.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    struct State : Motion {
        static void Describe(Type<State>& type);

        std::string name;
        /// Parameters by which the speed is multiplied and divided.
        std::string speedBy;
        std::string slowBy;

        int speedParameter = kNone;
        int slowParameter = kNone;
        int motionCount = 0;
    };

    struct Condition {
        enum class Test { Above, Below, Equal, Unequal };

        int parameter = 0;
        Test test = Test::Unequal;
        float value = 0;
        bool isTrigger = false;

        bool Holds(float actual) const;
    };

    struct Transition {
        static void Describe(Type<Transition>& type);

        /// Empty for any state.
        std::vector<std::string> from;
        std::string to;
        std::vector<Node> when;
        /// The phase that the state must reach first; a loop reaches it once each time round.
        std::optional<float> exit;
        float fade = 0;
        /// Whether a transition from any state may start the current one again.
        bool restart = false;

        std::vector<int> sources;
        int target = kNone;
        std::vector<Condition> conditions;
        bool needsTrigger = false;

        bool Leaves(int state) const;
    };

    struct Layer {
        static void Describe(Type<Layer>& type);

        std::string name;
        float weight = 1;
        std::vector<std::string> mask;
        /// It starts in the first.
        std::vector<State> states;
        std::vector<Transition> transitions;
        /// For each state, the transitions that leave it, from any state too, in the order of `transitions`.
        std::vector<std::vector<int>> leaving;

        int FindState(std::string_view stateName) const;
    };

    static void Describe(Type<AnimationGraph>& type);

    const std::vector<Parameter>& Parameters() const { return parameters; }
    int FindParameter(std::string_view name) const;
    const std::vector<Layer>& Layers() const { return layers; }
    /// Every clip that some state plays.
    const std::vector<const Clip*>& Clips() const { return clips; }

private:
    class Linker;

    void Load(const Node& node, Reader& reader) override;

    std::map<std::string, float> floats;
    std::map<std::string, int> ints;
    std::map<std::string, bool> bools;
    std::vector<std::string> triggers;
    std::vector<Layer> layers;

    std::vector<Parameter> parameters;
    std::vector<const Clip*> clips;
};

}  // namespace varuk
