#pragma once

#include <vector>

#include "engine/animation/Track.h"
#include "engine/content/Asset.h"

namespace varuk {

class PoseValues;

/// A moment of a clip at which an operation is called.
struct ClipEvent {
    /// As a fraction of the clip's length.
    double phase = 0;
    std::string call;
    Node with;
};

/// A stretch of a clip's playing, in phases: lengths of the clip since it began, so 2.5 is half way through
/// the third loop. It covers its end but not its start; one that starts below 0 covers the very beginning.
struct PhaseSpan {
    static constexpr double kBeforeStart = -1e-9;

    double from = kBeforeStart;
    double to = 0;
};

/// A movement, made of poses at moments; docs/animation.md has the spelling.
class Clip : public Asset {
public:
    /// One passing of an event.
    struct Occurrence {
        const Clip* clip;
        const ClipEvent* event;
        /// Which loop it belongs to, from 0.
        double cycle;
        float weight;

        double Phase() const { return cycle + event->phase; }
    };

    void Validate(Validation& validation) const override;

    float Length() const { return length; }
    bool Loops() const { return loop; }
    const std::vector<Track>& Tracks() const { return tracks; }
    /// The time within the clip at a phase: it wraps round in a loop and otherwise stops at the end.
    float TimeAt(double phase) const;
    /// Appends the events that the span passes, in order.
    void CollectEvents(PhaseSpan span, float weight, std::vector<Occurrence>& passed) const;

private:
    void Load(const Node& node, Reader& reader) override;
    void ReadKey(const Node& node, bool isHalf, Reader& reader);
    void ReadEvent(const Node& node, Reader& reader);
    float ReadTime(const Node& owner, Reader& reader) const;
    Track* FindTrack(const Channel& channel);
    void AddKeys(const PoseValues& pose, float time, std::optional<Ease> ease);

    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

}  // namespace varuk
