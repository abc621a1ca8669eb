/*
 * Emits particles and draws them as quads turned to the camera, the ground or their flight. Begin
 * and BurstAt only note what is due; Draw then has CatchUp make it through Emit, so an emitter
 * that is not drawn makes no particles. A particle keeps its starting values, and DrawParticle
 * works out its present place from its age, with no stepping from frame to frame. Begin, End and
 * CatchUp share the start and stop times and the moment up to which particles have been made.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/graphics/SceneBuilder.h"
#include "platform/scene/Time.h"
#include "platform/template/Binder.h"

namespace {

using Particles = ParticleSystem;
REGISTER_COMPONENT(Particles);

constexpr double FOREVER = std::numeric_limits<double>::infinity();
// Flat particles lie just above the shadows.
constexpr float GROUND_CLEARANCE = 0.08f;

// Seeds the random streams: each beginning and each shot takes the next number, so they do not
// repeat one another's pattern.
uint64_t systemsBegun = 0;

// Where a particle starts on an emitter of radius 1, and which way it flies.
Ray Launch(const ParticleRecipe& recipe, RandomStream& random) {
    // The square root spreads the starts evenly over the disc, as area grows with the square of
    // the radius: a draw of 0.25 gives depth 0.5, which encloses a quarter of the area.
    const float turn = random.Float(0, 2 * PI), depth = std::sqrt(random.Float(0, 1));
    const Vec3 outward{std::cos(turn), 0, std::sin(turn)};
    // Particles from the middle fly straight and those at the rim lean out by the full spread.
    const float spread = Radians(recipe.spread) * depth;
    switch (recipe.shape) {
        case EmitterShape::CONE: {
            const Vec3 sideways{outward.x, outward.z, 0};
            return {sideways * depth, Vec3::FORWARD * std::cos(spread) + sideways * std::sin(spread)};
        }
        case EmitterShape::DISC:
            return {outward * depth, Vec3::UP * std::cos(spread) + outward * std::sin(spread)};
        case EmitterShape::RING: return {outward, outward * std::cos(spread) + Vec3::UP * std::sin(spread)};
        case EmitterShape::SPHERE:
        case EmitterShape::DOME: break;
    }
    // An even draw of height covers a sphere evenly. Height 0.6 leaves 0.8 for the horizontal
    // part, so the direction keeps length 1.
    const float height = random.Float(recipe.shape == EmitterShape::DOME ? 0 : -1, 1);
    const Vec3 direction = outward * std::sqrt(1 - height * height) + Vec3::UP * height;
    // Particles that are drawn inward start from the surface, so that they meet in the middle.
    return {recipe.speed.max < 0 ? direction : direction * depth, direction};
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) {
        // A system that still emits, or waits out its delay, is left alone, so playing again does
        // not restart it.
        if (!system->IsEmitting()) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->End();
}

bool ParticleSystem::IsEmitting() const {
    return Time::Now() < _stopTime;
}

void ParticleSystem::BurstAt(Vec3 shift, float seconds) {
    // Needs no Begin: a shot carries its own times and random stream, and CatchUp turns it into
    // particles.
    if (!_playOnShow || _recipe.burst == 0) return;
    const double now = Time::Now();
    // Unseen, the shots would pile up: before it grows, the list forgets those that could no longer show.
    if (_shots.size() == _shots.capacity()) {
        // Done only when the list is full, so the scan is rare. A shot is spent at its cut-off or
        // once its longest-lived particle would have died, whichever comes first.
        std::erase_if(_shots, [&](const Shot& shot) {
            return std::min(shot.until, shot.start + _recipe.life.max) <= now;
        });
    }
    _shots.push_back({now + _recipe.delay, now + seconds, shift, RandomStream(++systemsBegun)});
}

void ParticleSystem::Bind(Binder& bind) {
    _recipe.BindLook(bind);
    _recipe.BindEmission(bind);
    BIND_VALUE(_playOnShow);
}

void ParticleSystem::OnShow() {
    if (_playOnShow) Begin();
}

void ParticleSystem::OnHide() {
    // A stop time of 0 ends the emission, and forgetting that it was seen keeps the next showing
    // from drawing a trail from the old place.
    _stopTime = _startTime = 0;
    _burstIsDue = _wasSeen = false;
    _particles.clear();
    _shots.clear();
}

void ParticleSystem::Begin() {
    _madeUntil = _startTime = Time::Now() + _recipe.delay;
    const bool onlyBursts = _recipe.burst > 0 && _recipe.rate == 0;
    // A recipe of bursts alone stops as it starts unless it has a duration; one with a rate and no
    // duration goes on until End.
    _stopTime = onlyBursts || _recipe.duration > 0 ? _startTime + _recipe.duration : FOREVER;
    _burstIsDue = true;
    _random = RandomStream(++systemsBegun);
}

void ParticleSystem::End() {
    _stopTime = std::min(_stopTime, Time::Now());
    // Stopped during its delay, the burst never comes. One whose start has passed unseen is still
    // made, and living particles finish their lives.
    if (Time::Now() <= _startTime) _burstIsDue = false;
}

// Makes the particles that were due since a camera last looked, as far as they would still be alive. They are
// spread along the way that the emitter has come, so a fast rocket leaves no gaps in its smoke.
void ParticleSystem::CatchUp() {
    const double now = Time::Now();
    const Vec3 position = Owner().Position();
    // On the first look there is no earlier place to spread particles from.
    if (!std::exchange(_wasSeen, true)) _lastPosition = position;

    if (now >= _startTime) {
        if (std::exchange(_burstIsDue, false)) {
            // Born at the start time and not now, so a burst seen late appears at its proper age.
            for (int i = 0; i < _recipe.burst; ++i) Emit(_startTime, position, _random, FOREVER);
        }
        if (_recipe.rate > 0) {
            // The number of the first particle born at or after a time. At rate 10, from 0.25 to
            // 0.55 after the start, it gives 3 and 6: particles 3, 4 and 5 are made, and the next
            // call begins at 6, with no repeat or gap.
            const auto dueBefore = [&](double time) { return std::ceil((time - _startTime) * _recipe.rate); };
            const double last = dueBefore(std::min(now, _stopTime));
            // Those older than the longest life are skipped, so a long time unseen does not cost a
            // flood of dead particles.
            for (double next = dueBefore(std::max(_madeUntil, now - _recipe.life.max)); next < last; ++next) {
                const double birth = _startTime + next / _recipe.rate;
                Emit(birth,
                     Lerp(_lastPosition, position,
                          static_cast<float>((birth - _madeUntil) / (now - _madeUntil))),
                     _random, FOREVER);
            }
        }
        _madeUntil = now;
    }
    _lastPosition = position;

    // The shots are in the order of their start.
    const auto due = std::ranges::find_if(_shots, [&](const Shot& shot) { return shot.start > now; });
    // Shots are placed around where the emitter is now, not where it was when they were asked for.
    for (auto shot = _shots.begin(); shot != due; ++shot) {
        if (now >= shot->until) continue;
        for (int i = 0; i < _recipe.burst; ++i)
            Emit(shot->start, position + shot->shift, shot->random, shot->until);
    }
    _shots.erase(_shots.begin(), due);

    // Must come before drawing: it leaves only ages below the life, so dividing by the life is
    // sound even if a life of 0 was drawn.
    std::erase_if(_particles, [&](const Particle& particle) {
        return now - particle.birth >= particle.life || now >= particle.until;
    });
}

void ParticleSystem::Emit(double birth, Vec3 position, RandomStream& random, double until) {
    const Ray launch = Launch(_recipe, random);
    Particle particle{.birth = birth,
                      .until = until,
                      .life = _recipe.life.Draw(random),
                      .origin = launch.origin * _recipe.radius,
                      .velocity = launch.direction * _recipe.speed.Draw(random),
                      .size = _recipe.size.Draw(random),
                      .angle = _recipe.angle.Draw(random),
                      .spin = _recipe.spin.Draw(random),
                      .color = Color::WHITE};
    if (const auto& palette = _recipe.palette; !palette.empty()) {
        particle.color = palette[static_cast<size_t>(random.Int(0, static_cast<int>(palette.size())))];
    }
    // A following particle stays in the emitter's own space and is converted at each drawing.
    // Others are fixed in the world here, and later movement of the emitter does not carry them
    // along.
    if (!_recipe.follow) {
        particle.origin = position + Owner().World().Direction(particle.origin);
        particle.velocity = Owner().World().Direction(particle.velocity);
    }
    _particles.push_back(particle);
}

void ParticleSystem::Draw(SceneBuilder& scene) {
    // With no burst, emission, particle or shot outstanding there is nothing to catch up on.
    if (!_burstIsDue && _madeUntil >= _stopTime && _particles.empty() && _shots.empty()) return;
    CatchUp();
    for (const Particle& particle : _particles) DrawParticle(scene, particle);
}

void ParticleSystem::DrawParticle(SceneBuilder& scene, const Particle& particle) const {
    const auto age = static_cast<float>(Time::Now() - particle.birth);
    const float scale = WorldScale();
    // Drag makes speed decay exponentially, and the distance is its integral. With drag 2 at age
    // 1, speed is down to about 0.14 and the way is 0.43 of the velocity. Without drag the formula
    // would divide by zero, hence the plain age.
    const float slowed = _recipe.drag > 0 ? std::exp(-_recipe.drag * age) : 1;
    Vec3 position =
        particle.origin + particle.velocity * (_recipe.drag > 0 ? (1 - slowed) / _recipe.drag : age);
    Vec3 velocity = particle.velocity * slowed;
    if (_recipe.follow) {
        position = Owner().World().Point(position);
        velocity = Owner().World().Direction(velocity);
    }
    // Applied after the change to world space, so even a following particle falls straight down.
    // Gravity 10 at scale 1 and age 0.5 gives a speed of 5 and a drop of 1.25. Drag does not slow
    // the fall.
    const float fall = _recipe.gravity * scale * age;
    position.y -= fall * age / 2;
    velocity.y -= fall;

    const float radius = particle.size * _recipe.SizeAt(age / particle.life) * scale / 2;
    const Color color = _recipe.ColorAt(age / particle.life) * particle.color;
    if (radius <= 0 || color.a <= 0 || scene.PixelsPerUnit(position, radius * _recipe.stretch) == 0) return;

    const Affine& eye = scene.Eye();
    const float angle = Radians(particle.angle + particle.spin * age);
    // Already multiplied by the radius, so right and up reach from the middle of the quad to its
    // edges.
    const float sine = std::sin(angle) * radius, cosine = std::cos(angle) * radius;
    Vec3 right, up;
    if (_recipe.facing == ParticleFacing::GROUND) {
        position.y = std::max(position.y, GROUND_CLEARANCE);
        right = {cosine, 0, -sine};
        up = {sine, 0, cosine};
    } else {
        if (_recipe.facing == ParticleFacing::FLIGHT) {
            // Lies across both the flight and the line of sight, so up follows the flight as the
            // camera sees it. The angle and spin play no part here.
            right = Cross(velocity, eye.forward).Normalized() * radius;
            up = Cross(eye.forward, right) * _recipe.stretch;
        } else {
            right = eye.right * cosine - eye.up * sine;
            up = eye.right * sine + eye.up * cosine;
        }
        // Brought nearer along the line of sight, a puff is not cut off by the ground or by whom it hit.
        const float distance = Distance(position, eye.origin);
        // Moves it by its own diameter, but at most half the way to the eye. With radius 0.5 at
        // distance 10 the factor is 0.9; shrinking the quad by the same factor keeps its apparent
        // size.
        const float nearer = std::max(1 - 2 * radius / distance, 0.5f);
        position = eye.origin + (position - eye.origin) * nearer;
        right *= nearer;
        up *= nearer;
    }
    scene.AddParticle(_recipe.look, SceneBuilder::Quad(position, right, up, color), _recipe.additive);
}
