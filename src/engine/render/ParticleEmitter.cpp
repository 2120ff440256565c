/*
 * Simulates particles and draws them as sheets turned to the view. `Play` arms emitters through
 * `Begin`; each late frame moves and removes old particles before `EmitOverTime` adds new ones, so
 * those do not age in the frame that makes them. `Stop` ends only the emitting, while disabling
 * also empties the list. Particles are held in the world's space unless `local` is set, and
 * `WorldPosition` evens out the difference.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/time/Time.h"

namespace varuk {
namespace {

constexpr int kMostParticles = 600;
/// An emitter that moves further in one frame has been teleported, and leaves no trail.
constexpr float kLongestTrail = 5;

}  // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
    type.Base<Effect>();
    type.Field("playOnEnable", &ParticleEmitter::playOnEnable);
    type.Field("duration", &ParticleEmitter::duration);
    type.Field("destroyWhenDone", &ParticleEmitter::destroyWhenDone);
    type.Field("realTime", &ParticleEmitter::realTime);
    type.Field("burst", &ParticleEmitter::burst);
    type.Field("rate", &ParticleEmitter::rate);
    type.Field("ratePerMetre", &ParticleEmitter::ratePerMetre);
    type.Field("area", &ParticleEmitter::area);
    type.Field("direction", &ParticleEmitter::direction);
    type.Field("spread", &ParticleEmitter::spread);
    type.Field("speed", &ParticleEmitter::speed);
    type.Field("lifetime", &ParticleEmitter::lifetime);
    type.Field("local", &ParticleEmitter::local);
    type.Field("gravity", &ParticleEmitter::gravity);
    type.Field("drag", &ParticleEmitter::drag);
    type.Field("spin", &ParticleEmitter::spin);
    type.Field("tumble", &ParticleEmitter::tumble);
    type.Field("streak", &ParticleEmitter::streak);
    type.Field("size", &ParticleEmitter::size);
    type.Field("sizeOverLife", &ParticleEmitter::sizeOverLife);
    type.Field("color", &ParticleEmitter::color);
    type.Field("tints", &ParticleEmitter::tints);
    type.State("emitting", &ParticleEmitter::emitting);
    type.Operation("Play", &ParticleEmitter::Play);
    type.Operation("Stop", &ParticleEmitter::Stop);
    type.Operation("Clear", &ParticleEmitter::Clear);
    type.Operation("Emit", &ParticleEmitter::Emit);
}
VARUK_REGISTER(ParticleEmitter);

void ParticleEmitter::Play() {
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>()) emitter->emitting = false;
}

void ParticleEmitter::Clear() {
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>()) emitter->particles.clear();
}

bool ParticleEmitter::IsPlaying() const {
    return std::ranges::any_of(GetAllInChildren<ParticleEmitter>(), [](const ParticleEmitter* emitter) {
        return emitter->emitting || !emitter->particles.empty();
    });
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn({});
}

void ParticleEmitter::OnCreate() {
    random = RandomStream(Id());
}

void ParticleEmitter::OnEnable() {
    Effect::OnEnable();
    // Has to come before `Begin`, which does nothing while the emitter is not shown.
    isShown = true;
    if (playOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    Effect::OnDisable();
    isShown = false;
    emitting = false;
    // Otherwise an emitter with `destroyWhenDone`, enabled again without playing, could be
    // destroyed in its next late frame.
    hasPlayed = false;
    particles.clear();
}

void ParticleEmitter::Begin() {
    // An endless loop goes on undisturbed, but an emitter with a duration or without a rate starts
    // over and gives its burst again.
    if (!isShown || (emitting && !duration && HasRate())) return;
    emitting = true;
    hasPlayed = true;
    isFresh = true;
    elapsed = 0;
    owed = 0;
}

void ParticleEmitter::OnLateFrame() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    Move(seconds);
    if (emitting) {
        EmitOverTime(seconds);
    } else if (destroyWhenDone && hasPlayed && !IsPlaying()) {
        // `IsPlaying` asks the emitters below as well, so the object waits for their last
        // particles too.
        GetObject().Destroy();
    }
}

void ParticleEmitter::Move(float seconds) {
    // Taking the power of the time makes the loss independent of the frame rate: with a drag of
    // 0.75, half a second keeps 0.25 ^ 0.5, or half the speed.
    const float kept = std::pow(1 - Clamp01(drag), seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::EmitOverTime(float seconds) {
    // The burst waits until here, so that an effect may be placed after it is made or played.
    if (std::exchange(isFresh, false)) {
        // Makes the first way zero, so placing the emitter before this leaves no trail.
        lastPosition = Position();
        Emit(burst);
    }
    Vec3 wayBack = std::exchange(lastPosition, Position()) - Position();
    if (glm::length(wayBack) > kLongestTrail) wayBack = {};

    // The last frame counts only up to the end: with 0.01 s left, a frame of 0.016 s emits for
    // 0.01 s.
    if (duration) seconds = std::min(seconds, *duration - elapsed);
    owed += rate * seconds + ratePerMetre * glm::length(wayBack);
    const int count = static_cast<int>(owed);
    // With 0.5 left over, a rate of 30 for 0.1 s owes 3.5: 3 spawn now and 0.5 is carried on.
    owed -= count;
    // Spreads the new particles along the way since the last frame: 3 of them start at 0, 1/3 and
    // 2/3 of the way back.
    for (int i = 0; i < count; ++i) Spawn(wayBack * (static_cast<float>(i) / count));

    elapsed += seconds;
    emitting = HasRate() && (!duration || elapsed < *duration);
}

void ParticleEmitter::Spawn(Vec3 lag) {
    // Beyond the limit particles are dropped, not put off, and that goes for bursts too.
    if (ParticleCount() >= kMostParticles) return;
    // Choosing the height evenly, not the angle, spreads headings evenly over the cap instead of
    // crowding them round `direction`. With a `spread` of 60, `rise` runs from 0.5 to 1.
    const float rise = random.Range(std::cos(glm::radians(spread)), 1.0f);
    const float around = random.Range(0.0f, 2 * kPi);
    const float out = std::sqrt(std::max(1 - rise * rise, 0.0f));
    const Vec3 heading =
        FromToRotation(kUp, direction) * Vec3(out * std::cos(around), rise, out * std::sin(around));

    Particle& particle = particles.emplace_back();
    particle.position = random.InsideUnitSphere() * area * 0.5f;
    particle.velocity = heading * Within(speed);
    if (!local) {
        particle.position = GetObject().ToWorld(particle.position) + lag;
        particle.velocity = Rotation() * particle.velocity * GetObject().Scale().y;
    }
    particle.size = Within(size) * GetObject().Scale().y;
    // The lower limit keeps `Draw` from dividing the age by zero.
    particle.lifetime = std::max(Within(lifetime), 0.01f);
    particle.spin = Within(spin);
    if (spin != Vec2(0)) particle.angle = random.Range(0.0f, 360.0f);
    if (!tints.empty()) particle.tint = tints[random.Range(0, static_cast<int>(tints.size()))];
}

Vec3 ParticleEmitter::WorldPosition(const Particle& particle) const {
    return local ? GetObject().ToWorld(particle.position) : particle.position;
}

Bounds ParticleEmitter::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) {
        bounds.Include(Bounds::Around(WorldPosition(particle), Vec3(particle.size * 3)));
    }
    return bounds;
}

void ParticleEmitter::Draw(DrawList& list, const Viewpoint& view, Color light) const {
    const Texture* sheet = SheetTexture();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * sizeOverLife.Evaluate(life) / 2;
        const Quat facing =
            view.rotation * AngleAxis(particle.angle + particle.spin * particle.age, kForward);
        // The cosine narrows the sheet as it turns: with a `tumble` of 1 and an angle of 0 it is
        // edge-on at 0.5 s and mirrored at 1 s.
        Vec3 right = facing * kRight * half * std::cos(tumble * kPi * (particle.age + particle.angle));
        Vec3 up = facing * kUp * half;

        const Vec3 way = ProjectOnPlane(particle.velocity, view.Forward()) * streak;
        // A streak lies along its way, in place of any spin or tumble. With `half` at 0.05 and a
        // way 0.4 long, `up` is 0.25 long and the sheet 0.5. A way near zero has no direction to
        // follow, so it keeps the plain sheet.
        if (glm::length(way) > 1e-4f) {
            up = Normalized(way) * half + way * 0.5f;
            right = glm::cross(Normalized(way), view.Forward()) * half;
        }
        list.AddSheet(WorldPosition(particle), right, up, color.Evaluate(life) * particle.tint * light,
                      sheet);
    }
}

}  // namespace varuk
