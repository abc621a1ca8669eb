#include "platform/navigation/Navigation.h"

#include "platform/math/GroundGrid.h"
#include "platform/navigation/Agent.h"
#include "platform/navigation/Obstacle.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace {

// The standing obstacles and the gaps between them, as they are in this frame.
class Walls {
public:
    void Clear() {
        _standing.clear();
        _gaps.clear();
    }

    void Add(const Obstacle& obstacle) {
        (obstacle.IsStanding() ? _standing : _gaps).push_back(obstacle.Footprint());
    }

    // The point to make for next.
    Vec3 Waypoint(Vec3 from, Vec3 to, float radius) const {
        if (_gaps.empty() || !FirstBlock(from, to, radius) || IsInside(to, radius)) return to;
        const RoundedBox& gap = *std::ranges::min_element(_gaps, {}, [&](const RoundedBox& candidate) {
            return Distance(from, candidate.center) + Distance(candidate.center, to);
        });

        // First to the mouth of the gap, then straight through it.
        const float lane = std::max(gap.half.x - radius - CLEARANCE, 0.0f);
        const float x = std::clamp(from.x, gap.center.x - lane, gap.center.x + lane);
        const float exit = std::copysign(gap.half.z + radius + CLEARANCE, to.z - gap.center.z);
        const bool inLane = std::abs(from.x - x) < CLEARANCE;
        return {x, 0, gap.center.z + (inLane ? exit : -exit)};
    }

    // Where a step ends that stops at what stands in its way and slides along it.
    Vec3 Walk(Vec3 from, Vec3 to, float radius) const {
        const std::optional<float> block = FirstBlock(from, to, radius);
        if (!block) return to;
        const Vec3 stop = MoveTowards(Lerp(from, to, *block), from, SKIN);
        for (const Vec3 slide : {Vec3{to.x, 0, stop.z}, Vec3{stop.x, 0, to.z}}) {
            if (slide != stop && !FirstBlock(stop, slide, radius)) return slide;
        }
        return stop;
    }

private:
    static constexpr float CLEARANCE = 0.1f;
    static constexpr float SKIN = 0.01f;

    bool IsInside(Vec3 point, float radius) const {
        return std::ranges::any_of(_standing,
                                   [&](const auto& wall) { return wall.Grown(radius).Contains(point); });
    }

    // An obstacle that has risen around an agent lets it walk out.
    std::optional<float> FirstBlock(Vec3 from, Vec3 to, float radius) const {
        std::optional<float> first;
        for (const RoundedBox& wall : _standing) {
            const std::optional<float> time = wall.Grown(radius).FirstTouch(from, to);
            if (time && *time > 0 && (!first || *time < *first)) first = time;
        }
        return first;
    }

    std::vector<RoundedBox> _standing;
    std::vector<RoundedBox> _gaps;
};

// Where the agents stood when the frame began, so that none gives way sooner for being stepped later.
class Crowd {
public:
    void Clear() {
        _grid.Clear();
        _largestRadius = 0;
    }

    void Add(Vec3 position, float radius, size_t order) {
        _grid.Add(position, {position, radius, order});
        _largestRadius = std::max(_largestRadius, radius);
    }

    // Away from those that the agent overlaps; at most 1 long.
    Vec3 Push(Vec3 position, float radius, size_t order) const {
        Vec3 push;
        _grid.ForEachNear(position, position, radius + _largestRadius, [&](const Member& other) {
            const Vec3 away = position - other.position;
            const float room = radius + other.radius;
            if (other.order == order || away.SqrLength() >= room * room) return;
            // Two in one file would only push each other along it, so each keeps to a side of its own.
            const Vec3 side = Vec3::RIGHT * (order < other.order ? -SIDE_BIAS : SIDE_BIAS);
            push += (away + side).Normalized() * (STIFFNESS * (1 - away.Length() / room));
        });
        return push.SqrLength() > 1 ? push.Normalized() : push;
    }

private:
    static constexpr float SIDE_BIAS = 0.05f;
    static constexpr float STIFFNESS = 3;

    struct Member {
        Vec3 position;
        float radius;
        size_t order;
    };

    GroundGrid<Member> _grid;
    float _largestRadius = 0;
};

// Giving way takes less than a whole step, so an agent always gains on its destination, however thick the
// crowd.
constexpr float GIVE_WAY_SHARE = 0.5f;

}  // namespace

void Navigation::Step() {
    static Walls walls;
    static Crowd crowd;

    ++_moves;
    walls.Clear();
    _obstacles.ForEach([](const Obstacle& obstacle) { walls.Add(obstacle); });
    crowd.Clear();
    size_t order = 0;
    _agents.ForEach(
        [&](const Agent& agent) { crowd.Add(agent.Owner().Position().Flat(), agent._radius, order++); });

    order = 0;
    _agents.ForEach([&](Agent& agent) {
        const size_t own = order++;
        const Vec3 position = agent.Owner().Position();
        const Vec3 from = position.Flat();
        if (!agent.IsWalking() || from == *agent._destination) return;

        const float step = agent._speed * Time::Delta();
        const Vec3 waypoint = walls.Waypoint(from, *agent._destination, agent._radius);
        const Vec3 aside = from + crowd.Push(from, agent._radius, own) * (step * GIVE_WAY_SHARE);
        const Vec3 to = MoveTowards(from, MoveTowards(aside, waypoint, step), step);
        agent.Owner().SetPosition(walls.Walk(from, to, agent._radius) + Vec3::UP * position.y);
        agent.TurnTowards((waypoint - from).Normalized());
    });
}
