/*
 * Plays the game's voices through OpenAL, on a sound card or into memory. On each Follow the
 * device matches its sources to the current voices: it creates missing ones, updates the rest and
 * deletes those whose voice is gone. Buffers are made once per sound and shared by its voices, and
 * a voice whose long sound is still being made is tried again on the next call.
 */
#include "engine/audio/Speakers.h"

#include <cstdio>
#include <future>
#include <map>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Mastering.h"

namespace varuk {
namespace {

/// A longer sound is made on another thread, and joins in where it would have got to.
constexpr float kLongestAwaited = 4;

/// Without a sound card, the libraries under OpenAL fill standard error with their attempts, where the game
/// says it in one line of its own. So standard error goes nowhere while it lives.
class QuietErrors {
public:
    // Redirects only if the old descriptor could be saved, since otherwise it could not be
    // restored. This affects the whole process, so other threads' errors vanish too in the
    // meantime.
    QuietErrors() : saved(dup(STDERR_FILENO)) {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
        if (sink >= 0) close(sink);
    }
    ~QuietErrors() {
        if (saved < 0) return;
        // Text still buffered has to go to the sink before the real output returns.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    // A copy would restore and close the same descriptor twice.
    QuietErrors(const QuietErrors&) = delete;

private:
    const int saved;
};

}  // namespace

class Speakers::Device {
public:
    // Takes over the handle. The Device is built before the context is checked, so that its
    // destructor cleans up after a failure.
    static std::unique_ptr<Device> Open(ALCdevice* handle, const ALCint* attributes) {
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>(handle, alcCreateContext(handle, attributes));
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        // Distance must not weaken a sound again, as its gain is set from what Audio::Hear
        // returns.
        alDistanceModel(AL_NONE);
        return device;
    }

    Device(ALCdevice* handle, ALCcontext* context) : handle(handle), context(context) {}

    // The order matters: OpenAL will not delete a buffer that a source still uses, both need the
    // current context, and the context must go before its device. Destroying the futures
    // afterwards waits for any sound still being made.
    ~Device() {
        for (const auto& [id, channel] : channels) alDeleteSources(1, &channel.source);
        for (const auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    void Follow(const Audio& audio) {
        // Update marks the voices that still exist; what stays unmarked is removed below.
        for (auto& [id, channel] : channels) channel.isWanted = false;
        for (const Audio::Voice& voice : audio.Voices()) {
            if (Channel* channel = ChannelFor(voice)) Update(*channel, voice, audio.Hear(voice));
        }
        std::erase_if(channels, [](const auto& entry) {
            if (!entry.second.isWanted) alDeleteSources(1, &entry.second.source);
            return !entry.second.isWanted;
        });
    }

    void SetSuspended(bool value) {
        // Asks the device only when the state changes. The channels keep their own play state
        // throughout.
        if (std::exchange(isSuspended, value) == value) return;
        value ? alcDevicePauseSOFT(handle) : alcDeviceResumeSOFT(handle);
    }

    // Needs the device of OpenInMemory, whose stereo float frames each fill one Vec2.
    std::vector<Vec2> Record(float seconds) {
        std::vector<Vec2> frames(SampleCount(seconds));
        alcRenderSamplesSOFT(handle, frames.data(), static_cast<ALCsizei>(frames.size()));
        return frames;
    }

private:
    struct Buffer {
        ALuint name = 0;
        std::future<void> making;
    };
    struct Channel {
        ALuint source = 0;
        bool isPlaying = false;
        bool isWanted = true;
    };

    /// 0 while its samples are being made.
    ALuint BufferFor(const Sound& sound) {
        // Keyed by address, and the thread below holds a reference, so a sound must outlive this
        // device.
        Buffer& buffer = buffers[&sound];
        if (buffer.name != 0) return buffer.name;
        if (sound.Length() > kLongestAwaited) {
            if (!buffer.making.valid())
                buffer.making = std::async(std::launch::async, [&sound] { sound.Samples(); });
            // Only looks whether the thread is done, without waiting. Shorter sounds are made on
            // the spot and hold up the caller.
            if (buffer.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return 0;
        }
        const std::vector<std::int16_t>& samples = sound.Samples();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), Sound::kSampleRate);
        return buffer.name;
    }

    Channel* ChannelFor(const Audio::Voice& voice) {
        if (const auto found = channels.find(voice.id); found != channels.end()) return &found->second;
        const ALuint buffer = BufferFor(*voice.sound);
        ALuint source = 0;
        if (buffer != 0) alGenSources(1, &source);
        if (source == 0) return nullptr;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // Positions count from the listener, so the direction heard can be passed on as it is.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // Starts at the voice's own time, so a sound that took long to make joins in midway.
        alSourcef(source, AL_SEC_OFFSET, voice.time);
        // The channel starts out as not playing, which lets Update start it. Pointers into a map
        // stay valid as others are added.
        return &(channels[voice.id] = {source});
    }

    static void Update(Channel& channel, const Audio::Voice& voice, const Audio::Heard& heard) {
        channel.isWanted = true;
        // OpenAL refuses a negative gain, and a pitch that is not above 0.
        alSourcef(channel.source, AL_GAIN, std::max(heard.gain, 0.0f));
        alSourcef(channel.source, AL_PITCH, std::max(voice.playback.pitch, 0.01f));
        alSourcei(channel.source, AL_LOOPING, voice.playback.loop && !voice.isOneShot);
        // OpenAL's listener looks along -Z.
        alSource3f(channel.source, AL_POSITION, heard.direction.x, heard.direction.y, -heard.direction.z);
        // Acts only on a change, because playing a source that already plays would start it over.
        // The flag holds the last order given, so a sound that has run out is not started again.
        if (std::exchange(channel.isPlaying, !voice.isPaused) == !voice.isPaused) return;
        voice.isPaused ? alSourcePause(channel.source) : alSourcePlay(channel.source);
    }

    ALCdevice* handle;
    ALCcontext* context;
    bool isSuspended = false;
    std::map<const Sound*, Buffer> buffers;
    /// By voice ID.
    std::map<int, Channel> channels;
};

Speakers::Speakers(std::unique_ptr<Device> device) : device(std::move(device)) {}

// Defined here, where Device is complete, as its unique_ptr requires.
Speakers::~Speakers() = default;

std::unique_ptr<Speakers> Speakers::Open() {
    ALCdevice* handle = nullptr;
    {
        // Limited to this block, so that later errors are seen again.
        const QuietErrors quiet;
        handle = alcOpenDevice(nullptr);
    }
    auto device = Device::Open(handle, nullptr);
    return std::unique_ptr<Speakers>(device ? new Speakers(std::move(device)) : nullptr);
}

std::unique_ptr<Speakers> Speakers::OpenInMemory() {
    // Pairs of name and value, closed by a 0. The rate is that of the sounds, so at a pitch of 1
    // they need no resampling.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             Sound::kSampleRate,
                             0};
    auto device = Device::Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
    return std::unique_ptr<Speakers>(device ? new Speakers(std::move(device)) : nullptr);
}

void Speakers::Follow(const Audio& audio) {
    device->Follow(audio);
}

void Speakers::SetSuspended(bool value) {
    device->SetSuspended(value);
}

std::vector<Vec2> Speakers::Record(float seconds) {
    return device->Record(seconds);
}

}  // namespace varuk
