#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"

namespace varuk {

/// Makes the voices of `Audio` heard. Nothing in the game depends on whether there are speakers.
class Speakers {
public:
    /// The system's sound card; null when there is none.
    static std::unique_ptr<Speakers> Open();
    /// Speakers that sound only into `Record`.
    static std::unique_ptr<Speakers> OpenInMemory();
    ~Speakers();

    /// Call after each frame. The sounds' content must outlive the speakers.
    void Follow(const Audio& audio);
    /// Holds all sound where it is, for as long as no frames run.
    void SetSuspended(bool value);
    /// The next stretch of what speakers in memory play, as (left, right).
    std::vector<Vec2> Record(float seconds);

private:
    class Device;

    explicit Speakers(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
};

}  // namespace varuk
