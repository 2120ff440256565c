#pragma once

#include <memory>
#include <set>

#include "engine/animation/LayerPlayer.h"
#include "engine/scene/Component.h"

namespace varuk {

class Rig;

/// What an operation called by a clip is told, if it takes a parameter of this type.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    std::string clip;
    /// How much the clip counts in the pose: its share of the blend, the fade and the layer.
    float weight = 1;
};

/// Plays a graph, or one clip, on its object and those below it.
///
/// Disabling it holds everything where it is. Hiding its object also sends it back to its first states and
/// clears its triggers; other parameters stay, and may be set while it is hidden.
class Animator : public Component {
public:
    /// How far from its root a figure's joints and what they hold may reach, in metres at scale 1.
    static constexpr float kSeenReach = 2.5f;

    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    const AnimationGraph* Graph() const { return graph; }
    /// Starts afresh, with the new graph's own parameter values.
    void SetGraph(const AnimationGraph* value);
    /// Plays `replacement` wherever the graph names the clip `original`; null brings that one back.
    void OverrideClip(std::string_view original, const Clip* replacement);
    /// Multiplies the passing of time; 0 holds the pose.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    void SetRealTime(bool value) { realTime = value; }
    /// Whether the last frame set the pose; with `posesOnlyWhenSeen`, not while no drawn frame may show it.
    bool IsPosed() const { return isPosed; }

    // Parameters. One that the graph lacks reads as 0, and setting it is passed over with a warning.

    bool HasParameter(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    // States. A layer or a state that the graph lacks is a `Fault`.

    /// Jumps to the start of a state, in the first layer that has one of that name.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    /// Jumps to a point of a state, given in lengths of its motion.
    void PlayFrom(std::string_view state, float phase);
    /// During a fade, the state being faded to.
    const std::string& StateName(int layer = 0) const { return LayerAt(layer).CurrentState().name; }
    bool IsInState(std::string_view state, int layer = 0) const { return StateName(layer) == state; }
    /// How many lengths of its motion the current state has played.
    float StatePhase(int layer = 0) const { return static_cast<float>(LayerAt(layer).Phase()); }
    bool IsFading(int layer = 0) const { return LayerAt(layer).IsFading(); }
    float LayerWeight(int layer) const { return LayerAt(layer).Weight(); }
    void SetLayerWeight(int layer, float weight) { LayerAt(layer).SetWeight(weight); }

    // Clips, with overrides worked in.

    /// The clip that counts for most in the current state, or null.
    const Clip* CurrentClip(int layer = 0) const;
    /// The seconds of the clip with that ID, or of what overrides it; 0 when none is played here.
    float ClipLength(std::string_view id) const;
    /// Lays a clip over the graph for the coming pose only, at the end of the span, and calls its events.
    void Overlay(const Clip& overlaid, PhaseSpan span, float weight = 1);

private:
    friend class AnimationSystem;

    struct Overlaid {
        const Clip* clip;
        PhaseSpan span;
        float weight;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Validate(Validation& validation) const override;

    /// Operations may be called before any hook has run, so the players are made on first use.
    void Prepare() const;
    double StartPhase() const;
    Object& Root() const { return root ? *root : GetObject(); }
    LayerPlayer& LayerAt(int layer) const;
    void Enter(std::string_view state, float fadeSeconds, float phase);
    std::vector<const Clip*> AllClips() const;
    void Animate();
    /// Whether a drawn frame may show what lies within `kSeenReach` of the root, at its scale, on its layer.
    bool MayBeSeen() const;
    void Step(float seconds);
    void CallEvents(const Overlaid& played);
    void Call(const Clip::Occurrence& occurrence);

    const AnimationGraph* graph = nullptr;
    const Clip* clip = nullptr;
    Handle<Object> root;
    std::map<std::string, float> parameters;
    ClipOverrides overrides;
    float speed = 1;
    /// Starts part of the way in, by an amount of its own, so that a crowd does not breathe in step.
    bool staggered = false;
    bool realTime = false;
    /// Its clips and graph run on and call their events, but the joints stay as they are while nothing that
    /// is drawn may show them: for figures, whose pose only changes how they look. The first pose is set
    /// in any case.
    bool posesOnlyWhenSeen = false;
    bool isPosed = false;

    mutable bool isPrepared = false;
    mutable GraphInputs inputs;
    mutable std::vector<LayerPlayer> layers;
    /// Where the lone `clip` has got to; nothing before its first frame.
    std::optional<double> clipPhase;
    std::vector<Overlaid> overlays;
    std::unique_ptr<Rig> rig;
    std::set<std::string, std::less<>> warnedOf;
};

}  // namespace varuk
