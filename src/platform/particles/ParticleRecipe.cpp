/*
 * Reads a particle recipe from attributes and evaluates its curves over a particle's life.
 */
#include "platform/particles/ParticleRecipe.h"

#include "platform/template/Binder.h"

bool ParseValue(std::string_view text, FloatRange& range) {
    Vec2 ends;
    // A reversed pair such as "3 1" is refused, and the range keeps its old value.
    if (!ParseValue(text, ends) || ends.x > ends.y) return false;
    range = {ends.x, ends.y};
    return true;
}

float ParticleRecipe::SizeAt(float age) const {
    return SampleCurve(sizes, age, 1.0f);
}

Color ParticleRecipe::ColorAt(float age) const {
    const Color now = SampleCurve(colors, age, Color::WHITE) * color;
    // Fade touches alpha alone. With the default points 1, 1, 0, an age of 0.75 falls halfway
    // between the last two and halves the alpha.
    return now.WithAlpha(now.a * SampleCurve(fade, age, 1.0f));
}

// Kept apart from the emission so that trails can bind these attributes without accepting the
// others.
void ParticleRecipe::BindLook(Binder& bind) {
    bind.Value("life", life);
    bind.Value("look", look);
    bind.Value("size", size);
    bind.Value("sizes", sizes);
    bind.Value("color", color);
    bind.Value("colors", colors);
    bind.Value("fade", fade);
    bind.Value("additive", additive);
}

void ParticleRecipe::BindEmission(Binder& bind) {
    bind.Value("burst", burst);
    bind.Value("rate", rate);
    bind.Value("delay", delay);
    bind.Value("duration", duration);
    bind.Value("shape", shape);
    bind.Value("radius", radius);
    bind.Value("spread", spread);
    bind.Value("speed", speed);
    bind.Value("gravity", gravity);
    bind.Value("drag", drag);
    bind.Value("follow", follow);
    bind.Value("facing", facing);
    bind.Value("stretch", stretch);
    bind.Value("angle", angle);
    bind.Value("spin", spin);
    bind.Value("palette", palette);
}
