/*
 * Loads an animation graph from content and makes it quick to run. Load gathers the four kinds of
 * parameters into one list, and then a Linker goes through each layer, turning the names of
 * parameters and states into indices, numbering motions, collecting clips and parsing conditions.
 * Names that match nothing are reported and become kNone; a transition without a usable target or
 * condition is dropped, so those that remain can be followed without further checks of either. The
 * parameters must be complete before linking starts, since conditions and blends look them up.
 */
#include "engine/animation/AnimationGraph.h"

#include <sstream>

#include <fmt/format.h>

namespace varuk {
namespace {

template <class Items>
int IndexOfName(const Items& items, std::string_view name) {
    // The first item wins when a name occurs twice.
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    return found == items.end() ? AnimationGraph::kNone : static_cast<int>(found - items.begin());
}

}  // namespace

/// Turns the names in a graph into indices, and reports those that name nothing.
class AnimationGraph::Linker {
public:
    Linker(AnimationGraph& graph, Reader& reader) : graph(graph), reader(reader) {}

    void Link(Layer& layer, const Node& node) {
        // A layer starts in its first state, so even an empty one is given a state to be in.
        if (layer.states.empty()) layer.states.emplace_back();
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            where = Item(node["states"], i).Where();
            State& state = layer.states[i];
            if (!state.speedBy.empty())
                state.speedParameter = Named(graph.parameters, state.speedBy, "parameter");
            if (!state.slowBy.empty())
                state.slowParameter = Named(graph.parameters, state.slowBy, "parameter");
            // Numbers the motions of this state from 0 and leaves their total in `motionCount`.
            Link(state, state.motionCount);
        }
        for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
            where = Item(node["transitions"], i).Where();
            Link(layer.transitions[i], layer);
        }
        // Must come before `leaving` is filled, because that holds indices into this list. If the
        // second of three transitions goes, the third moves from index 2 to 1.
        std::erase_if(layer.transitions, [](const Transition& each) { return each.target == kNone; });
        layer.leaving.assign(layer.states.size(), {});
        for (std::size_t state = 0; state < layer.states.size(); ++state) {
            for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
                if (layer.transitions[i].Leaves(static_cast<int>(state)))
                    layer.leaving[state].push_back(static_cast<int>(i));
            }
        }
    }

    /// A lone map may stand for a list of one.
    static const Node& Item(const Node& list, std::size_t index) {
        // A lone map has no items, so the node itself stands in and reports still have a place to
        // point to.
        return index < list.Items().size() ? list.Items()[index] : list;
    }

private:
    template <class Items>
    int Named(const Items& items, std::string_view name, std::string_view what) {
        // Reports an unknown name, with a suggestion from the known ones, and returns kNone so
        // that linking can go on and find further mistakes. The report uses `where`, which must be
        // set beforehand.
        const int index = IndexOfName(items, name);
        if (index == kNone) {
            std::vector<std::string_view> known;
            for (const auto& item : items) known.push_back(item.name);
            reader.Report(where, fmt::format("there is no {} \"{}\"{}", what, name, Suggestion(name, known)));
        }
        return index;
    }

    void Link(Motion& motion, int& count) {
        // A motion is numbered before its children. For a state that blends A and B, where A
        // blends two clips, the state is 0, A is 1, its clips are 2 and 3, and B is 4.
        motion.index = count++;
        if (motion.clip && std::ranges::count(graph.clips, motion.clip) == 0)
            graph.clips.push_back(motion.clip);
        if (motion.speed <= 0) {
            reader.Report(where, "a speed must be above 0");
            // Linking goes on with normal speed, so a graph with this mistake still holds only
            // speeds above 0.
            motion.speed = 1;
        }
        for (const std::string& name : motion.blend) {
            motion.parameters.push_back(Named(graph.parameters, name, "parameter"));
        }
        const bool isBlend = !motion.motions.empty();
        // The first test catches motions without parameters and parameters without motions. A
        // plain clip has neither: false == true fails, and it passes.
        if (isBlend == motion.blend.empty() || motion.blend.size() > 2 || (isBlend && motion.clip)) {
            reader.Report(where, "a blend has one or two parameters, motions, and no clip of its own");
            motion.motions.clear();
        }
        // A blend with an unknown parameter loses its motions, since it has no value to blend by.
        // The name itself has already been reported.
        if (std::ranges::count(motion.parameters, kNone) > 0) motion.motions.clear();
        for (Motion& child : motion.motions) {
            // One parameter places the motions along x alone, so a y from content must not count.
            if (motion.blend.size() == 1) child.at.y = 0;
            Link(child, count);
        }
    }

    void Link(Transition& transition, const Layer& layer) {
        for (const std::string& name : transition.from) {
            // An unknown state is still added, as kNone. It matches no state, but it keeps
            // `sources` from being empty, which would let the transition leave from any state.
            transition.sources.push_back(Named(layer.states, name, "state"));
        }
        transition.target = Named(layer.states, transition.to, "state");
        for (const Node& text : transition.when) {
            if (const std::optional<Condition> condition = Parse(text)) {
                transition.conditions.push_back(*condition);
                transition.needsTrigger |= condition->isTrigger;
            } else {
                // One unusable condition drops the whole transition; it would otherwise fire on
                // the remaining conditions alone.
                transition.target = kNone;
            }
        }
    }

    /// "flag", "not flag", or "name > 0.5" with one of >, <, == and !=.
    std::optional<Condition> Parse(const Node& text) {
        using Test = Condition::Test;
        static const std::map<std::string, Test> kTests{
            {">", Test::Above}, {"<", Test::Below}, {"==", Test::Equal}, {"!=", Test::Unequal}};

        // Words are split at spaces only, so "speed>1" is a single word and is looked up as a
        // parameter of that name.
        std::istringstream stream(text.Text());
        std::vector<std::string> words;
        for (std::string word; stream >> word;) words.push_back(word);

        Condition condition;
        if (words.size() == 2 && words[0] == "not") {
            // The value stays 0, so "not open" holds while open equals 0. A bare "open" keeps the
            // default test, Unequal, and holds for anything but 0.
            condition.test = Test::Equal;
            words.erase(words.begin());
        } else if (words.size() == 3 && kTests.contains(words[1])) {
            condition.test = kTests.at(words[1]);
            reader.Read(Node::Scalar(Node::Kind::Plain, words[2], text.Where()), condition.value);
        } else if (words.size() != 1) {
            reader.Expected(text, "a condition such as \"open\", \"not open\" or \"speed > 1\"");
            return std::nullopt;
        }
        condition.parameter = Named(graph.parameters, words[0], "parameter");
        // The parameter is used as an index below, so an unknown one has to end here.
        if (condition.parameter == kNone) return std::nullopt;
        condition.isTrigger = graph.parameters[condition.parameter].isTrigger;
        return condition;
    }

    AnimationGraph& graph;
    Reader& reader;
    // The place in content that reports point to. It is set for each state and transition, so a
    // mistake in a nested motion is reported at its state.
    Source where;
};

void AnimationGraph::State::Describe(Type<State>& type) {
    type.Base<Motion>();
    type.Field("name", &State::name).Required();
    type.Field("speedBy", &State::speedBy);
    type.Field("slowBy", &State::slowBy);
}

void AnimationGraph::Transition::Describe(Type<Transition>& type) {
    type.Field("from", &Transition::from);
    type.Field("to", &Transition::to).Required();
    type.Field("when", &Transition::when);
    type.Field("exit", &Transition::exit);
    type.Field("fade", &Transition::fade);
    type.Field("restart", &Transition::restart);
}

void AnimationGraph::Layer::Describe(Type<Layer>& type) {
    type.Field("name", &Layer::name);
    type.Field("weight", &Layer::weight);
    type.Field("mask", &Layer::mask);
    type.Field("states", &Layer::states).Required();
    type.Field("transitions", &Layer::transitions);
}

void AnimationGraph::Describe(Type<AnimationGraph>& type) {
    type.Field("floats", &AnimationGraph::floats);
    type.Field("ints", &AnimationGraph::ints);
    type.Field("bools", &AnimationGraph::bools);
    type.Field("triggers", &AnimationGraph::triggers);
    type.Field("layers", &AnimationGraph::layers).Required();
}
VARUK_REGISTER(AnimationGraph);

void AnimationGraph::Load(const Node& node, Reader& reader) {
    Asset::Load(node, reader);
    // The maps go in sorted by name and the triggers as listed, which fixes each parameter's
    // index. If two kinds share a name, lookups find the earlier: a float before a trigger.
    for (const auto& [name, value] : floats) parameters.push_back({name, value});
    for (const auto& [name, value] : ints) parameters.push_back({name, static_cast<float>(value)});
    for (const auto& [name, value] : bools) parameters.push_back({name, static_cast<float>(value)});
    for (const std::string& name : triggers) parameters.push_back({.name = name, .isTrigger = true});

    Linker linker(*this, reader);
    for (std::size_t i = 0; i < layers.size(); ++i) linker.Link(layers[i], Linker::Item(node["layers"], i));
}

int AnimationGraph::FindParameter(std::string_view name) const {
    return IndexOfName(parameters, name);
}

int AnimationGraph::Layer::FindState(std::string_view stateName) const {
    return IndexOfName(states, stateName);
}

// Sources are filled by linking, so before that every transition seems to leave from any state.
bool AnimationGraph::Transition::Leaves(int state) const {
    return sources.empty() || std::ranges::count(sources, state) > 0;
}

bool AnimationGraph::Condition::Holds(float actual) const {
    if (test == Test::Above) return actual > value;
    if (test == Test::Below) return actual < value;
    // Covers both remaining tests. With an actual 2 and a value of 2 the left side is true, so
    // Equal holds and Unequal does not. The comparison is exact, which suits flags and whole
    // numbers.
    return (actual == value) == (test == Test::Equal);
}

}  // namespace varuk
