#pragma once

#include <vector>

#include "engine/render/Effect.h"
#include "engine/time/Random.h"

namespace varuk {

/// Steam, sparks, dust and the like. It draws on a random stream of its own, so it never changes a run.
/// `Play`, `Stop`, `Clear` and `IsPlaying` take in the emitters below it. A pair of numbers is a range.
class ParticleEmitter : public Effect {
public:
    static void Describe(Type<ParticleEmitter>& type);

    /// Starts emitting, with the burst. A loop that already runs is left alone.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Whether it emits or still has particles.
    bool IsPlaying() const;
    bool IsEmitting() const { return emitting; }
    /// Adds that many at once.
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Viewpoint& view, Color light) const override;

    bool playOnEnable = true;
    /// For how long it emits; without it, until it is stopped. With no rate it ends after the burst.
    std::optional<float> duration;
    /// Destroys the object when it has played to its end.
    bool destroyWhenDone = false;
    bool realTime = false;

    int burst = 0;
    /// Particles for each second, and for each metre that the emitter moves.
    float rate = 0;
    float ratePerMetre = 0;
    /// They start within an ellipsoid of this size, heading at most `spread` degrees off `direction`; all in
    /// the object's space.
    Vec3 area;
    Vec3 direction = kUp;
    float spread = 15;
    Vec2 speed{1};
    Vec2 lifetime{1};
    /// Whether they move with the emitter afterwards.
    bool local = false;

    Vec3 gravity;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// Degrees a second. Particles that spin start at any angle.
    Vec2 spin;
    /// Half turns a second about its own upright, as a tossed coin makes.
    float tumble = 0;
    /// Draws a particle as a streak as long as its way in this many seconds.
    float streak = 0;

    Vec2 size{0.1f};
    /// Both run from 0 at birth to 1 at death.
    Curve sizeOverLife{{{0, 1}}};
    Gradient color{{{0.6f, kWhite}, {1, kWhite.WithAlpha(0)}}};
    /// Each particle is multiplied by one of these.
    std::vector<Color> tints;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color tint;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    bool HasRate() const { return rate > 0 || ratePerMetre > 0; }
    void Begin();
    void Move(float seconds);
    void EmitOverTime(float seconds);
    /// `lag` is how far back along the emitter's way it starts.
    void Spawn(Vec3 lag);
    float Within(Vec2 range) { return random.Range(range.x, range.y); }
    Vec3 WorldPosition(const Particle& particle) const;

    RandomStream random;
    std::vector<Particle> particles;
    bool emitting = false;
    bool hasPlayed = false;
    bool isShown = false;
    /// Whether the burst is still to come.
    bool isFresh = false;
    float elapsed = 0;
    /// The fraction of a particle that is left over from earlier frames.
    float owed = 0;
    Vec3 lastPosition;
};

}  // namespace varuk
