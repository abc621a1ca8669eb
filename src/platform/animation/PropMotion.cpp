#include "platform/animation/Placement.h"
#include "platform/graphics/Visual.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"

namespace {

// Keeps a prop moving for the eye: it spins, in degrees a second, and bobs, sways and pulses once a period.
//
//     <Torus component="PropMotion" spin="0 90 0" bob="0 0.1 0" period="2"/>
class PropMotion : public Visual {
public:
    void Bind(Binder& bind) override {
        BIND_VALUE(_spin);
        BIND_VALUE(_bob);
        BIND_VALUE(_sway);
        BIND_VALUE(_pulse);
        BIND_VALUE(_period);
        BIND_VALUE(_phase);
    }

private:
    void Pose() override {
        const auto turned = [](float speed) {
            return static_cast<float>(std::fmod(speed * Time::Now(), 360));
        };
        const Vec3 spun{turned(_spin.x), turned(_spin.y), turned(_spin.z)};
        const float wave = std::sin(Radians(turned(360 / _period) + 360 * _phase));
        _rest = Placement::Of(Owner());
        _rest.With({_bob * wave, spun + _sway * wave, _pulse * wave}).ApplyTo(Owner());
    }

    void Rest() override { _rest.ApplyTo(Owner()); }

    Vec3 _spin, _bob, _sway, _pulse;
    float _period = 2;
    float _phase = 0;
    Placement _rest;
};

REGISTER_COMPONENT(PropMotion);

}  // namespace
