#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/animation/AnimationGraph.h"

namespace varuk {

class Rig;

/// Clips to play in place of others, by the IDs of those.
using ClipOverrides = std::map<std::string, const Clip*, std::less<>>;

/// What one character brings to a graph.
struct GraphInputs {
    /// In the order of the graph's parameters.
    std::vector<float> values;
    const ClipOverrides* overrides = nullptr;
    /// Counts the changes of `values`: a layer tests its transitions again only when something they read
    /// has changed.
    std::uint64_t revision = 0;

    void Set(int parameter, float value) {
        float& held = values[static_cast<std::size_t>(parameter)];
        if (held != value) held = value, ++revision;
    }

    const Clip& Chosen(const Clip& original) const;
};

/// Runs one layer of a graph: the current state, and those that are still fading out.
class LayerPlayer {
public:
    explicit LayerPlayer(const AnimationGraph::Layer& layer);

    /// Back to the first state. Until time passes, transitions do not fade: there is nothing to fade from.
    void Restart(double phase);
    /// Starts a state, and cuts off the events of the one before.
    void Interrupt(int state, float fadeSeconds, double phase = 0);
    /// Takes transitions, using up their triggers, and appends the events passed.
    void Step(float seconds, GraphInputs& inputs, std::vector<Clip::Occurrence>& due);
    void MixInto(Rig& rig, const GraphInputs& inputs);

    float Weight() const { return weight; }
    void SetWeight(float value) { weight = Clamp01(value); }
    const AnimationGraph::Layer& Definition() const { return *layer; }
    const AnimationGraph::State& CurrentState() const { return layer->states[playing.back().state]; }
    double Phase() const { return playing.back().span.to; }
    bool IsFading() const { return playing.size() > 1; }
    /// The clip that counts for most in the current state, or null.
    const Clip* MainClip(const GraphInputs& inputs) const;
    /// Counts the calls of `Interrupt`.
    int Interruptions() const { return interruptions; }

private:
    struct WeightedClip {
        const Clip* clip;
        float weight;
    };

    /// One visit to a state.
    struct Visit {
        int state = 0;
        /// What its last step covered; the end is where it is now.
        PhaseSpan span;
        bool hasBegun = false;
        /// Its weight among the fading visits.
        float share = 1;
        /// Events of this loop and later ones are not called.
        double silentFrom = kInfinity;
        /// Each motion's part in its parent's blend, by `Motion::index`.
        std::vector<float> blendWeights;
        std::vector<WeightedClip> clips;
        /// Phases a second.
        double rate = 1;

        bool Loops() const;
    };

    void Begin(int state, float fadeSeconds, double phase);
    void TakeTransition(GraphInputs& inputs);
    /// Whether the last test of the transitions took none, and nothing they read has changed since, apart
    /// from the phase, which cannot make one ready before it reaches an exit.
    bool IsSettled(const GraphInputs& inputs) const;
    bool IsReady(const AnimationGraph::Transition& transition, const GraphInputs& inputs) const;
    double NextExit() const;
    void Blend(Visit& visit, float seconds, const GraphInputs& inputs) const;
    static float Gather(Visit& visit, const Motion& motion, float share, float seconds,
                        const GraphInputs& inputs);
    void Advance(Visit& visit, double phase, std::vector<Clip::Occurrence>& due);
    float WeightOf(const Visit& visit) const;

    const AnimationGraph::Layer* layer;
    float weight;
    /// The current visit is the last.
    std::vector<Visit> playing;
    float fadeLength = 0;
    float faded = 0;
    bool hasRun = false;
    double startPhase = 0;
    int interruptions = 0;
    /// Counts the visits begun, to tell one visit of a state from the next.
    std::uint64_t visits = 0;
    /// What the last test that took no transition saw: the visit, the inputs' revision and whether it looped.
    struct Settled {
        std::uint64_t visit = ~0ull;
        std::uint64_t revision = 0;
        bool loops = false;
    } settled;
};

}  // namespace varuk
