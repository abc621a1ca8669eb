#include "platform/base/Random.h"
#include "platform/template/Binder.h"

namespace {

// Strews its children over a rectangle of ground around itself, the same way every time.
//
//     <Scatter area="6 40" seed="3" spacing="2" sizes="0.8 1.2"><Repeat count="20"><Tree/></Repeat></Scatter>
class Scatter : public Component {
public:
    void Bind(Binder& bind) override {
        BIND_VALUE(_area);
        BIND_VALUE(_seed);
        BIND_VALUE(_spacing);
        BIND_VALUE(_sizes);
        BIND_VALUE(_turn);
    }

private:
    // A crowded area is better with two props too near than with an endless search.
    static constexpr int MOST_TRIES = 30;

    void OnCreate() override {
        RandomStream random(static_cast<uint64_t>(_seed));
        std::vector<Vec3> taken;
        for (Object* child : Owner().Children()) {
            taken.push_back(FreePlace(random, taken));
            child->SetLocalPosition(child->LocalPosition() + taken.back());
            child->SetLocalRotation(Quat::AngleAxis(random.Float(-_turn, _turn), Vec3::UP) *
                                    child->LocalRotation());
            child->SetLocalScale(child->LocalScale() * random.Float(_sizes.x, _sizes.y));
        }
    }

    Vec3 FreePlace(RandomStream& random, const std::vector<Vec3>& taken) const {
        Vec3 place;
        const auto isNear = [&](Vec3 other) { return Distance(place, other) < _spacing; };
        for (int tries = 0; tries < MOST_TRIES; ++tries) {
            place = Vec3{random.Float(-_area.x, _area.x), 0, random.Float(-_area.y, _area.y)} / 2;
            if (std::ranges::none_of(taken, isNear)) break;
        }
        return place;
    }

    Vec2 _area{10, 10};
    int _seed = 1;
    float _spacing = 0;
    Vec2 _sizes{1, 1};
    float _turn = 180;
};

REGISTER_COMPONENT(Scatter);

}  // namespace
