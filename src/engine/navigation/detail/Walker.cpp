/*
 * Walks one agent along a Detour corridor: a place on the mesh, a target and the polygons between.
 * Settling ties the object to the current mesh, planning fills the corridor, and each step then
 * turns the next corner into a wished velocity, bends it round neighbours and moves the corridor's
 * place. The object is put on the true ground there, plus a gap that closes with time. Avoiding
 * reads the wishes, velocities and places of other walkers, so each pass must be done for all of
 * them before the next begins.
 */
#include "engine/navigation/detail/Walker.h"

#include <glm/gtc/type_ptr.hpp>

namespace varuk::detail {
namespace {

constexpr int kCornersAhead = 4;
constexpr float kSamePlace = 1e-3f;
constexpr float kSameGoal = 0.01f;
constexpr float kReplanSeconds = 0.5f;
constexpr float kShortcutReach = 20;
constexpr float kSlowestSlide = 1.5f;

constexpr float kCompanyReach = 3;
constexpr float kSameFloor = 1.5f;
/// The share of an overlap that is undone in a second.
constexpr float kSeparationRate = 10;
constexpr float kPatienceSeconds = 1.5f;

dtObstacleAvoidanceParams Sampling(Avoidance avoidance) {
    const bool isHigh = avoidance == Avoidance::High;
    return {.velBias = 0.5f,
            .weightDesVel = 2,
            .weightCurVel = 0.75f,
            .weightSide = 0.75f,
            .weightToi = 2.5f,
            .horizTime = 2.5f,
            .adaptiveDivs = 7,
            .adaptiveRings = 2,
            .adaptiveDepth = static_cast<unsigned char>(isHigh ? 5 : 2)};
}

}  // namespace

Walker::Walker(NavAgent& owner) : agent(owner) {
    corridor.init(NavMesh::kLongestRoute + 1);
}

NavMesh::Spot Walker::Here() const {
    return {corridor.getFirstPoly(), glm::make_vec3(corridor.getPos())};
}

void Walker::Settle(NavMesh* current) {
    // A move of more than a millimetre that was not its own makes it let go. That sets the version
    // to 0, which no mesh has, so the test below lets it through to find a new foothold.
    if (!current || glm::distance(agent.Position(), seen) > kSamePlace) Leave();
    seen = agent.Position();
    if (!current || std::exchange(version, current->Version()) == current->Version()) return;

    // The polygons along its way still hold, so it walks on without a break, and Aim() plans again
    // later.
    if (mesh && corridor.isValid(NavMesh::kLongestRoute, &mesh->Query(), &mesh->Filter())) {
        isPlanStale = true;
        return;
    }
    // If it was on the mesh, the corridor tells the place sideways, as the object may still be
    // sliding towards it.
    const auto spot = current->Foothold(mesh ? Vec3(Here().point.x, seen.y, Here().point.z) : seen);
    mesh = spot ? current : nullptr;
    if (!spot) velocity = Vec3();
    if (spot) StandAt(*spot);
    Plan();
}

void Walker::Leave() {
    mesh = nullptr;
    version = 0;
    state = PathState::None;
    velocity = wish = Vec3();
    blockedFor = squeezingFor = 0;
}

void Walker::Snap() {
    lag = Vec3();
    if (mesh) PlaceObject();
}

void Walker::StandAt(const NavMesh::Spot& spot) {
    corridor.reset(spot.polygon, &spot.point.x);
    // With the object at height 2.3 and the ground at 2.0 the gap is 0.3 up: placing it changes
    // nothing at first, and Move() shrinks the gap.
    lag = seen - mesh->OnGround(spot);
}

void Walker::SetGoal(std::optional<Vec3> value) {
    // Measured from the goal that was kept, so small shifts add up, and the same goal set each
    // frame costs no search.
    if (value && goal && glm::distance(*value, *goal) < kSameGoal) return;
    goal = value;
    Plan();
}

void Walker::Plan() {
    state = PathState::None;
    isPlanStale = false;
    sincePlan = 0;
    if (!mesh) return;
    const NavMesh::Spot here = Here();
    // Shrinks the corridor to the polygon underfoot, so without a goal or a route it has nowhere
    // to go.
    corridor.reset(here.polygon, &here.point.x);
    if (!goal) return;
    const NavMesh::Route route = mesh->FindRoute(here, *goal);
    state = route.state;
    if (state == PathState::None) return;
    corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
}

NavPath Walker::Path() const {
    if (state == PathState::None) return {};
    const std::span polygons(corridor.getPath(), corridor.getPathCount());
    return {state, mesh->Corners(Here().point, glm::make_vec3(corridor.getTarget()), polygons)};
}

void Walker::Aim(float seconds) {
    wish = Vec3();
    wayLeft = kInfinity;
    sincePlan += seconds;
    if (isPlanStale && sincePlan > kReplanSeconds) Plan();
    if (state == PathState::None || agent.IsStopped()) return;

    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags{};
    std::array<dtPolyRef, kCornersAhead> polygons{};
    const int count = corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead,
                                           &mesh->Query(), &mesh->Filter());
    const Vec3 here = Here().point;
    // No corner left means that it is at the end of its path: the length stays 0, and so does the
    // way left. If the end is not among the corners found, the way stays infinite and nothing
    // brakes.
    if (count == 0 || flags[count - 1] & DT_STRAIGHTPATH_END) {
        float length = 0;
        for (int i = 0; i < count; ++i)
            length += glm::length(Flat(corners[i] - (i == 0 ? here : corners[i - 1])));
        wayLeft = std::max(length - agent.StoppingDistance(), 0.0f);
    }
    if (count == 0) return;

    // The speed from which it can just stop in time: at an acceleration of 8 with 1 m to go that
    // is 4 m/s, with 0.25 m it is 2.
    const float braking = std::sqrt(2 * agent.Acceleration() * wayLeft);
    wish = Normalized(Flat(corners[0] - here)) * std::min(agent.Speed(), braking);
    if (count > 1) {
        // A search through tiles leaves corners in open ground; this takes out the next one if it is such.
        const float reach = std::min(glm::length(Flat(corners[1] - here)), kShortcutReach);
        corridor.optimizePathVisibility(&corners[1].x, reach, &mesh->Query(), &mesh->Filter());
    }
}

bool Walker::YieldsTo(const Walker& other) const {
    if (&other == this || !other.mesh || other.agent.GetAvoidance() == Avoidance::None) return false;
    const Vec3 between = other.Here().point - Here().point;
    // A lower number goes first; with equal ones both give way.
    return other.agent.AvoidancePriority() <= agent.AvoidancePriority() && std::abs(between.y) < kSameFloor &&
           glm::length(between) < kCompanyReach;
}

void Walker::Avoid(std::span<Walker* const> all, std::span<NavBystander* const> bystanders,
                   dtObstacleAvoidanceQuery& query) {
    steering = wish;
    overlap = Vec3();
    hasCompany = false;
    if (!mesh || agent.GetAvoidance() == Avoidance::None || squeezingFor > 0) return;

    const Vec3 here = Here().point;
    query.reset();
    for (const Walker* other : all) {
        if (!YieldsTo(*other)) continue;
        const Vec3 there = other->Here().point;
        const Vec3 away = Flat(here - there);
        const float depth = agent.Radius() + other->agent.Radius() - glm::length(away);
        const bool isOnTop = glm::length(away) < kSamePlace;
        // Two in the same place have no direction apart, so the one with the lower ID goes right
        // and the other left.
        const Vec3 out = !isOnTop ? glm::normalize(away) : agent.Id() < other->agent.Id() ? kRight : -kRight;
        if (depth > 0) overlap += out * depth;
        if (!isOnTop) query.addCircle(&there.x, other->agent.Radius(), &other->velocity.x, &other->wish.x);
        hasCompany = true;
    }
    // Those without an agent give way to nobody: steer round them, and step out of them.
    for (const NavBystander* other :
         agent.MindsBystanders() ? bystanders : std::span<NavBystander* const>{}) {
        const Vec3 there = other->Feet();
        if (std::abs(there.y - here.y) >= kSameFloor || glm::distance(there, here) >= kCompanyReach) continue;
        const Vec3 away = Flat(here - there);
        if (glm::length(away) < kSamePlace) continue;
        const float depth = agent.Radius() + other->Radius() - glm::length(away);
        if (depth > 0) overlap += glm::normalize(away) * depth;
        const Vec3 going = other->Velocity();
        query.addCircle(&there.x, other->Radius(), &going.x, &going.x);
        hasCompany = true;
    }
    if (!hasCompany || wish == Vec3()) return;
    const dtObstacleAvoidanceParams sampling = Sampling(agent.GetAvoidance());
    query.sampleVelocityAdaptive(&here.x, agent.Radius(), glm::length(wish), &velocity.x, &wish.x,
                                 &steering.x, &sampling);
}

void Walker::Move(float seconds) {
    if (!mesh) return;
    velocity = MoveTowards(velocity, steering, agent.Acceleration() * seconds);
    if (glm::length(velocity) * seconds > wayLeft) velocity = Normalized(velocity) * (wayLeft / seconds);
    // Half at most, so two that give way to each other close the overlap without overshooting:
    // 0.02 s undoes a fifth, 0.05 s a half.
    const Vec3 push = overlap * std::min(kSeparationRate * seconds, 0.5f);
    const bool isAtRest = velocity == Vec3() && push == Vec3() && lag == Vec3();

    if (!isAtRest) {
        const Vec3 to = Here().point + velocity * seconds + push;
        corridor.movePosition(&to.x, &mesh->Query(), &mesh->Filter());
        // What a wall has taken from the move is gone from the velocity too.
        const Vec3 lost = Flat(to - Here().point);
        // Of a velocity (2, 0, 1) against a wall that takes the x part, (0, 0, 1) is left, and it
        // slides along.
        if (glm::length(lost) > kSamePlace && glm::dot(velocity, lost) > 0) {
            velocity = ProjectOnPlane(velocity, glm::normalize(lost));
        }
        lag = MoveTowards(lag, Vec3(), std::max(agent.Speed(), kSlowestSlide) * seconds);
        PlaceObject();
    }
    if (glm::length(velocity) > 0.1f && agent.AngularSpeed() > 0) {
        agent.GetObject().SetRotation(
            RotateTowards(agent.Rotation(), LookRotation(velocity), agent.AngularSpeed() * seconds));
    }
    WatchProgress(seconds);
}

void Walker::WatchProgress(float seconds) {
    squeezingFor = std::max(squeezingFor - seconds, 0.0f);
    // Held up means less than half the wished speed in the wished direction: below 2 m/s for a
    // wish of 4. Standing without a wish does not count, since 0 is not below 0.
    const bool isHeldUp = hasCompany && glm::dot(velocity, wish) < 0.5f * glm::dot(wish, wish);
    blockedFor = isHeldUp ? blockedFor + seconds : std::max(blockedFor - seconds / 4, 0.0f);
    // It squeezes for as long as it was blocked, some 1.5 s, in which Avoid() returns early.
    if (blockedFor > kPatienceSeconds) squeezingFor = std::exchange(blockedFor, 0);
}

void Walker::PlaceObject() {
    agent.GetObject().SetPosition(mesh->OnGround(Here()) + lag);
    // Without this, Settle() would take the walker's own move for somebody else's.
    seen = agent.Position();
}

}  // namespace varuk::detail
