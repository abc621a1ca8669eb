/*
 * Keeps the lights that are shown, in the order of their showing, and settles which lighting a
 * camera gets: that of the latest light whose layer is in the camera's mask.
 */
#include "platform/graphics/Light.h"

#include <algorithm>

#include "platform/graphics/Camera.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(Light);

namespace {

std::vector<const Light*> shownLights;

// A light left on DEFAULT takes the layer of its nearest ancestor with another, as drawn objects
// do in `SceneBuilder::Visit`; if none has one, it stays DEFAULT.
Layer InheritedLayer(const Object* object) {
    while (object->GetLayer() == Layer::DEFAULT && object->Parent()) object = object->Parent();
    return object->GetLayer();
}

}  // namespace

Lighting Light::For(const Camera& camera) {
    for (auto newest = shownLights.rbegin(); newest != shownLights.rend(); ++newest) {
        const Light* light = *newest;
        if (camera.Mask() & MaskOf(InheritedLayer(&light->Owner()))) return light->_lighting;
    }
    return Lighting::OverShoulder(camera.Owner().Rotation());
}

void Light::Bind(Binder& bind) {
    bind.Value("toSun", _lighting.toSun);
    bind.Value("sun", _lighting.sun);
    bind.Value("sky", _lighting.sky);
    bind.Value("ground", _lighting.ground);
    bind.Value("rim", _lighting.rim);
    bind.Value("haze", _lighting.haze);
    bind.Value("hazeRange", _lighting.hazeRange);
}

void Light::OnShow() {
    shownLights.push_back(this);
}

void Light::OnHide() {
    std::erase(shownLights, this);
}
