#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Channel.h"
#include "engine/time/Ease.h"

namespace varuk {

/// One channel's value over the time of a clip.
class Track {
public:
    struct Key {
        float time = 0;
        Vec4 value{0};
        /// How the value gets here from the key before. Without one it flows through, and never overshoots.
        std::optional<Ease> ease = {};
        Vec4 slope{0};
    };

    explicit Track(Channel channel) : channel(std::move(channel)), isStepped(this->channel.IsStepped()) {}

    const Channel& GetChannel() const { return channel; }
    /// Keys may come in any order; one at the time of another replaces it.
    void Add(const Key& key);
    /// Call after the last key. With a `loopLength`, the last key leads on to the first.
    void Finish(std::optional<float> loopLength);
    /// Before its first key and after its last, a track holds their values.
    Vec4 Sample(float time) const;
    /// Whether it has one value throughout.
    bool IsConstant() const { return keys.size() < 2; }

private:
    Channel channel;
    bool isStepped;
    std::vector<Key> keys;
};

}  // namespace varuk
