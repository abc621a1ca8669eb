/*
 * Swings a model's weapon sockets towards an aim, covering a share of the remaining turn in each
 * frame. `Mount` records how every socket stood and `Unmount` puts that back, so the model must
 * still exist when `Unmount` runs. Both turning calls hand back the last socket's reading, from
 * which the caller can judge whether the guns are on their aim.
 */
#include "battle/units/Gunnery.h"

#include "core/Util.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace {

// The share of the remaining turn that is made in a second.
constexpr float ROT_SPEED = 5;

}  // namespace

void Gunnery::Mount(Object* model) {
    _shootPointList = Util::FindDepthChildList(model, "ShootPoint");
    std::vector<Object*> sockets = Util::FindDepthChildList(model, "soc_weapon");
    if (model && sockets.empty()) sockets.push_back(model);
    _rotTransList.clear();
    for (Object* socket : sockets) _rotTransList.push_back({socket, socket->LocalRotation()});
}

void Gunnery::Unmount() {
    for (const Socket& socket : _rotTransList) socket.object->SetLocalRotation(socket.straight);
    Mount(nullptr);
}

Gunnery::Turn Gunnery::TurnTo(Vec3 point) {
    Turn turn;
    for (const Socket& socket : _rotTransList) {
        // Each socket aims from its own position, and flattening keeps it from tilting at a higher
        // or lower target.
        turn = TurnSocket(*socket.object, (point - socket.object->Position()).Flat().Normalized());
    }
    return turn;
}

Gunnery::Turn Gunnery::TurnAlong(Vec3 direction) {
    Turn turn;
    for (const Socket& socket : _rotTransList) turn = TurnSocket(*socket.object, direction);
    return turn;
}

Gunnery::Turn Gunnery::TurnSocket(Object& socket, Vec3 direction) {
    const Vec3 position = socket.Position();
    const Turn turn{position + Heading(socket), position + direction};
    // Turning marks the whole figure as moved, which one that is on its aim can be spared.
    if (turn.rest != turn.aim) socket.LookAt(Lerp(turn.rest, turn.aim, Time::Delta() * ROT_SPEED));
    return turn;
}

Vec3 Gunnery::Heading(const Object& object) {
    return object.Forward().Flat().Normalized();
}

Vec3 Gunnery::PointAhead(Vec3 from, Vec3 heading, float range, float degrees) {
    return from + Quat::AngleAxis(degrees, Vec3::UP) * heading.Flat().Normalized() * range;
}
