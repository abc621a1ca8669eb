#include "platform/physics/Physics.h"

#include <bit>
#include <memory>

#include "platform/math/GroundGrid.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Trigger.h"

namespace {

// Further than anything that a camera sees.
constexpr float RAY_LENGTH = 1000;

// A collider as it stood when the frame's contacts began.
struct Solid {
    RoundedBox shape;
    uint64_t order;
    Collider* collider;
    uint32_t handOut;
    // The look of the frame for the contacts of a trigger that touches it already, which does not meet it
    // again.
    uint32_t touchedIn = 0;
};

// The box around a shape, or around a sphere's way, for a quick look before the exact one. Around a way it is
// a little larger, so that it leaves out only what the exact look leaves out too.
struct Bounds {
    static constexpr float SLACK = 1e-3f;

    Vec3 least;
    Vec3 most;

    static Bounds Of(const RoundedBox& shape) {
        const Vec3 extent = shape.Extent();
        return {shape.center - extent, shape.center + extent};
    }

    static Bounds Of(Vec3 from, Vec3 to, float radius) {
        const float margin = radius + SLACK;
        return {{std::min(from.x, to.x) - margin, std::min(from.y, to.y) - margin,
                 std::min(from.z, to.z) - margin},
                {std::max(from.x, to.x) + margin, std::max(from.y, to.y) + margin,
                 std::max(from.z, to.z) + margin}};
    }

    bool Meets(const Bounds& other) const {
        return other.most.x >= least.x && other.least.x <= most.x && other.most.z >= least.z &&
               other.least.z <= most.z && other.most.y >= least.y && other.least.y <= most.y;
    }
};

// Where the frame's solids of one layer stand, by their slots among all the frame's solids. Those of a
// figure's size go in the grid; the few that would widen every search of it, such as the ground, are simply
// all looked at. Each keeps its box beside its slot, so that a search reads the solids themselves only for
// those that its way meets.
class SolidIndex {
public:
    void Clear() {
        _small.Clear();
        _smallReach = 0;
        _large.clear();
    }

    void Add(uint32_t slot, const RoundedBox& shape) {
        const Spot spot{Bounds::Of(shape), slot};
        const Vec3 extent = shape.Extent();
        const float reach = std::max(extent.x, extent.z);
        if (reach > SMALL_EXTENT) {
            _large.push_back(spot);
        } else {
            _small.Add(shape.center, spot);
            _smallReach = std::max(_smallReach, reach);
        }
    }

    // The slots of those whose boxes meet the box around the sphere's way.
    template <class Visit>
    void ForEachMet(Vec3 from, Vec3 to, float radius, Visit&& visit) const {
        const Bounds way = Bounds::Of(from, to, radius);
        const auto meet = [&](const Spot& spot) {
            if (way.Meets(spot.bounds)) visit(spot.slot);
        };
        _small.ForEachNear(from, to, radius + _smallReach + Bounds::SLACK, meet);
        for (const Spot& spot : _large) meet(spot);
    }

private:
    static constexpr float SMALL_EXTENT = 1.1f;

    struct Spot {
        Bounds bounds;
        uint32_t slot;
    };

    GroundGrid<Spot> _small;
    // How far the widest of them reaches from its middle, so that a search looks at no more cells than it
    // must.
    float _smallReach = 0;
    std::vector<Spot> _large;
};

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, LayerMask mask) {
    std::vector<RayHit> hits = RaycastAll(ray, mask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, LayerMask mask) {
    std::vector<RayHit> hits;
    ForEachOn(mask, [&](Collider& collider) {
        const std::optional<float> time = collider.Shape().FirstTouch(ray.origin, ray.At(RAY_LENGTH));
        if (!time) return;
        const float distance = *time * RAY_LENGTH;
        hits.push_back({&collider, ray.At(distance), distance});
    });
    std::ranges::sort(hits, {},
                      [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->_order); });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    std::vector<Collider*> found;
    ForEachOn(mask, [&](Collider& collider) {
        if (collider.Shape().Grown(radius).Contains(center)) found.push_back(&collider);
    });
    std::ranges::sort(found, {}, &Collider::_order);
    return found;
}

void Physics::Step() {
    // By slot.
    static std::vector<Solid> frame;
    // By layer, each made when its layer first has a collider.
    static std::array<std::unique_ptr<SolidIndex>, LAYERS> solids;
    static std::vector<Trigger::Contact> contacts;
    // Counts the frames whose solids were indexed, which tells a collider's slot of this frame from an old
    // one.
    static uint64_t indexings = 0;
    bool indexed = false;
    uint32_t looks = 0;

    // Only the layers that some trigger reports are indexed. A trigger's layers are set before it shows, and
    // one that shows during this walk waits for the next.
    LayerMask reported = 0;
    _triggers.ForEach([&](const Trigger& trigger) {
        if (trigger._listener) reported |= trigger._mask;
    });
    const auto index = [&] {
        ++indexings;
        frame.clear();
        for (size_t layer = 0; layer < solids.size(); ++layer) {
            if (solids[layer]) solids[layer]->Clear();
            if ((reported & (LayerMask{1} << layer)) == 0) continue;
            _colliders[layer].ForEach([&](Collider& collider) {
                if (!solids[layer]) solids[layer] = std::make_unique<SolidIndex>();
                collider._slot = static_cast<uint32_t>(frame.size());
                collider._indexedIn = indexings;
                frame.push_back({collider.Shape(), collider._order, &collider, collider.Owner().HandOut()});
                solids[layer]->Add(collider._slot, frame.back().shape);
            });
        }
    };
    // Those that the trigger still touches, as long as they are what they were when they were indexed.
    const auto markTouched = [&](const Trigger& trigger) {
        for (const Handle<Collider>& touched : trigger._touching) {
            const Collider* collider = touched.Get();
            if (!collider || collider->_indexedIn != indexings) continue;
            Solid& solid = frame[collider->_slot];
            if (solid.handOut == collider->Owner().HandOut()) solid.touchedIn = looks;
        }
    };

    _triggers.ForEach([&](Trigger& trigger) {
        if (!trigger._listener) return;
        if (!std::exchange(indexed, true)) index();
        ++looks;
        markTouched(trigger);

        const Vec3 end = trigger.Owner().Position();
        const float radius = trigger.WorldRadius();
        contacts.clear();
        const auto meet = [&](uint32_t slot) {
            const Solid& solid = frame[slot];
            if (solid.touchedIn == looks) return;
            const std::optional<float> time = solid.shape.Grown(radius).FirstTouch(trigger._from, end);
            // An earlier listener may have sent the object through its pool to somewhere else.
            if (time && solid.collider->Owner().HandOut() == solid.handOut) {
                contacts.push_back({*time, solid.order, solid.collider});
            }
        };
        for (LayerMask layers = trigger._mask & reported; layers != 0; layers &= layers - 1) {
            const auto layer = static_cast<size_t>(std::countr_zero(layers));
            if (solids[layer]) solids[layer]->ForEachMet(trigger._from, end, radius, meet);
        }
        std::ranges::sort(contacts, {},
                          [](const auto& contact) { return std::pair(contact.time, contact.order); });
        trigger.Report(contacts, end);
    });
}
