#include "platform/graphics/SceneBuilder.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"

namespace {

// A ribbon along the way that its object has come. It plays and stops like any particle system, and its look,
// width and colours run from its head to its tail.
//
//     <Trail life="0.25" size="0.3" sizes="1 0" colors="#FFF3B0 #FF8A2A"/>
class Trail : public ParticleSystem {
public:
    Trail() { _recipe.look = Stamp::BLOB; }

    void Bind(Binder& bind) override { _recipe.BindLook(bind); }
    bool IsBurstOnly() const override { return false; }

private:
    struct Point {
        Vec3 position;
        double time;
    };

    static constexpr float SHORTEST_STEP = 0.05f;

    void OnHide() override {
        ParticleSystem::OnHide();
        _points.clear();
    }

    void Draw(SceneBuilder& scene) override {
        const Vec3 head = Owner().Position();
        if (IsEmitting() && (_points.empty() || Distance(_points.back().position, head) > SHORTEST_STEP)) {
            _points.push_back({head, Time::Now()});
        }
        // The last point to have died stays as the tail's end.
        while (_points.size() > 1 && AgeOf(_points[1]) >= 1) _points.erase(_points.begin());

        for (size_t i = 1; i < _points.size(); ++i) {
            const auto [tailLeft, tailRight] = Sides(scene, i - 1);
            const auto [headLeft, headRight] = Sides(scene, i);
            scene.AddParticle(_recipe.look, {tailLeft, tailRight, headRight, headLeft}, _recipe.additive);
        }
    }

    float AgeOf(const Point& point) const {
        return static_cast<float>(Time::Now() - point.time) / _recipe.life.max;
    }

    std::pair<StampCorner, StampCorner> Sides(const SceneBuilder& scene, size_t index) const {
        const Point& point = _points[index];
        const Vec3 way = _points[std::min(index + 1, _points.size() - 1)].position -
                         _points[std::max<size_t>(index, 1) - 1].position;
        const float age = AgeOf(point);
        const float halfWidth = _recipe.size.max * _recipe.SizeAt(age) * WorldScale() / 2;
        const Vec3 side = Cross(way, point.position - scene.Eye().origin).Normalized() * halfWidth;
        const Color color = _recipe.ColorAt(age);
        return {{point.position - side, {0, 0.5f}, color}, {point.position + side, {1, 0.5f}, color}};
    }

    std::vector<Point> _points;
};

REGISTER_COMPONENT(Trail);

}  // namespace
