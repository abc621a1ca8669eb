#pragma once

#include <vector>

#include "platform/base/Random.h"
#include "platform/graphics/Visual.h"
#include "platform/particles/ParticleRecipe.h"

// Emits particles, in a burst, at a rate or both: <Particles> in a template. It starts when it is shown and
// loses its particles when it is hidden. One with neither burst nor rate only groups those below it.
//
// Playing and stopping merely note the time. The particles are made when a camera first looks, and where each
// one is follows from its age.
class ParticleSystem : public Visual {
public:
    // Both also reach the systems below this one. After `Stop` the live particles play out.
    void Play();
    void Stop();
    bool IsEmitting() const;

    // Whether all that it shows are bursts that stay where they were made, so that `BurstAt` can show them
    // anywhere.
    virtual bool IsBurstOnly() const { return _recipe.rate == 0 && !_recipe.follow; }
    // Bursts as a new instance would if its object stood `shift` further on, beside whatever it shows
    // already, and for `seconds` at most; this system alone. So one instance that stays shown stands in for
    // any number of short effects of its kind.
    void BurstAt(Vec3 shift, float seconds);

    // The greatest speed and lifetime; a range in the template keeps its proportions.
    float StartSpeed() const { return _recipe.speed.max; }
    void SetStartSpeed(float speed) { _recipe.speed.ScaleTo(speed); }
    float StartLifetime() const { return _recipe.life.max; }
    void SetStartLifetime(float seconds) { _recipe.life.ScaleTo(seconds); }
    // Multiplies the colours that the particles go through.
    Color StartColor() const { return _recipe.color; }
    void SetStartColor(Color color) { _recipe.color = color; }

    void Bind(Binder& bind) override;

protected:
    void OnShow() override;
    void OnHide() override;

    // Sizes and speeds follow the object's scale.
    float WorldScale() const { return Owner().World().right.Length(); }

private:
    struct Particle {
        double birth;
        // When its effect is taken away, if that is sooner than its death.
        double until;
        float life;
        Vec3 origin;
        Vec3 velocity;
        float size;
        float angle;
        float spin;
        Color color;
    };

    // A burst of `BurstAt` that is still to be made.
    struct Shot {
        double start;
        double until;
        Vec3 shift;
        RandomStream random;
    };

    void Draw(SceneBuilder& scene) override;

    void Begin();
    void End();
    void CatchUp();
    void Emit(double birth, Vec3 position, RandomStream& random, double until);
    void DrawParticle(SceneBuilder& scene, const Particle& particle) const;

    // What a picture reads of every system, also of those with nothing to show, comes first.
    bool _burstIsDue = false;
    double _stopTime = 0;
    // Up to when particles have been made, and where the emitter was then.
    double _madeUntil = 0;
    std::vector<Particle> _particles;
    std::vector<Shot> _shots;
    Vec3 _lastPosition;
    bool _wasSeen = false;
    bool _playOnShow = true;
    double _startTime = 0;
    RandomStream _random;

protected:
    ParticleRecipe _recipe;
};
