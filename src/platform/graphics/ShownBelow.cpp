#include "platform/graphics/SceneBuilder.h"
#include "platform/template/Binder.h"

namespace {

// Leaves out what its object holds while the object stands higher than `below`. A hero that drops onto the
// field starts high enough to be seen over the road beyond the line, so it shows only for the end of its
// fall.
class ShownBelow : public Visual {
    void Bind(Binder& bind) override { bind.Value("below", _below); }

    bool ShowsChildren(const SceneBuilder&) const override { return Owner().Position().y < _below; }

    float _below = 0;
};

REGISTER_COMPONENT(ShownBelow);

}  // namespace
