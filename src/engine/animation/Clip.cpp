/*
 * Reads a clip from its content node into tracks and events, and answers where in the clip a phase
 * lies and which events a span passes. Load takes the length first, since key and event times are
 * measured against it, then gathers keys into one track per channel and finishes the tracks once
 * all keys are in. Events are kept sorted by phase, which CollectEvents relies on to return them
 * in order.
 */
#include "engine/animation/Clip.h"

#include <fmt/format.h>

#include "engine/animation/Pose.h"

namespace varuk {
namespace {

template <class T>
void ReadIfGiven(const Node& map, std::string_view key, T& value, Reader& reader) {
    if (const Node* node = map.Find(key)) reader.Read(*node, value);
}

}  // namespace

VARUK_REGISTER(Clip);

void Clip::Load(const Node& node, Reader& reader) {
    bool mirrorHalf = false;
    std::vector<Node> keyNodes;
    std::vector<Node> eventNodes;
    ReadIfGiven(node, "length", length, reader);
    ReadIfGiven(node, "loop", loop, reader);
    ReadIfGiven(node, "mirrorHalf", mirrorHalf, reader);
    ReadIfGiven(node, "keys", keyNodes, reader);
    ReadIfGiven(node, "events", eventNodes, reader);
    if (length <= 0) {
        reader.Report(node["length"], "a clip's length must be above 0");
        // Event phases are divided by the length, so a bad one is replaced before any key or event
        // is read.
        length = 1;
    }

    for (const Node& key : keyNodes) ReadKey(key, mirrorHalf, reader);
    for (const Node& event : eventNodes) ReadEvent(event, reader);
    // Stable, so events at the same moment are called in the order in which they are written.
    std::ranges::stable_sort(events, {}, &ClipEvent::phase);

    // The clip's own pose only fills in what the keys leave out.
    const PoseValues held =
        PoseValues::Read(node.Without({"length", "loop", "mirrorHalf", "keys", "events"}), reader);
    for (const auto& [channel, value] : held.Entries()) {
        if (!FindTrack(channel)) tracks.emplace_back(channel).Add({.value = value});
    }
    for (Track& track : tracks) track.Finish(loop ? std::optional(length) : std::nullopt);
}

void Clip::ReadKey(const Node& node, bool isHalf, Reader& reader) {
    std::optional<Ease> ease;
    ReadIfGiven(node, "ease", ease, reader);
    const float time = ReadTime(node, reader);
    const PoseValues pose = PoseValues::Read(node.Without({"time", "ease"}), reader);
    // In a clip of 2 seconds, a key at 0.5 also gives its mirror image at 1.5, so only half of a
    // symmetrical movement has to be written.
    if (isHalf) AddKeys(pose.Mirrored(), Repeat(time + length / 2, length), ease);
    AddKeys(pose, time, ease);
}

void Clip::ReadEvent(const Node& node, Reader& reader) {
    ClipEvent event{
        .phase = static_cast<double>(ReadTime(node, reader)) / length, .call = {}, .with = node["with"]};
    ReadIfGiven(node, "call", event.call, reader);
    if (event.call.empty() || !node.Without({"time", "call", "with"}).IsEmpty()) {
        // The event is left out, as it joins the list only after this check.
        return reader.Report(node, "an event has a time, a call and perhaps a \"with\"");
    }
    events.push_back(std::move(event));
}

float Clip::ReadTime(const Node& owner, Reader& reader) const {
    const Node* node = owner.Find("time");
    if (!node) {
        reader.Report(owner, "\"time\" is missing");
        return 0;
    }
    float time = 0;
    // A percentage is of the clip's length: "25%" in a clip of 2 seconds is 0.5.
    if (const std::string& text = node->Text(); text.ends_with('%')) {
        reader.Read(Node::Scalar(Node::Kind::Plain, text.substr(0, text.size() - 1), node->Where()), time);
        time = time / 100 * length;
    } else {
        reader.Read(*node, time);
    }
    if (time < 0 || time > length) reader.Report(*node, "this time lies outside the clip");
    // A time outside is reported but still used, moved to the nearer end, so event phases stay
    // from 0 to 1.
    return std::clamp(time, 0.0f, length);
}

Track* Clip::FindTrack(const Channel& channel) {
    // The pointer returned is good only until `tracks` grows.
    const auto found = std::ranges::find(tracks, channel, &Track::GetChannel);
    return found == tracks.end() ? nullptr : &*found;
}

void Clip::AddKeys(const PoseValues& pose, float time, std::optional<Ease> ease) {
    for (const auto& [channel, value] : pose.Entries()) {
        Track* track = FindTrack(channel);
        (track ? *track : tracks.emplace_back(channel)).Add({.time = time, .value = value, .ease = ease});
    }
}

void Clip::Validate(Validation& validation) const {
    for (const ClipEvent& event : events) {
        const auto offers = [&](const TypeInfo* type) {
            return bool(type->FindOperation(event.call, nullptr));
        };
        validation.Require(std::ranges::any_of(RegisteredTypes(), offers),
                           fmt::format("no component has the operation \"{}\"", event.call));
    }
}

float Clip::TimeAt(double phase) const {
    // With a length of 2, phase 2.25 is at 0.5 seconds in a loop and at 2 seconds otherwise.
    return static_cast<float>(loop ? phase - std::floor(phase) : std::min(phase, 1.0)) * length;
}

void Clip::CollectEvents(PhaseSpan span, float weight, std::vector<Occurrence>& passed) const {
    if (events.empty()) return;
    // A clip that does not loop has only cycle 0, so a span that starts at phase 1 or later finds
    // nothing.
    const double lastCycle = loop ? std::floor(span.to) : 0;
    // The lower bound is for spans that start just below 0, whose floor is -1. In a loop, a span
    // from 0.9 to 2.1 tries cycles 0 to 2, and an event at 0.5 is passed once, at 1.5.
    for (double cycle = std::max(0.0, std::floor(span.from)); cycle <= lastCycle; ++cycle) {
        for (const ClipEvent& event : events) {
            const Occurrence occurrence{this, &event, cycle, weight};
            if (occurrence.Phase() > span.from && occurrence.Phase() <= span.to) passed.push_back(occurrence);
        }
    }
}

}  // namespace varuk
