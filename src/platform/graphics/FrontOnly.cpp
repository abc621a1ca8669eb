#include "platform/graphics/SceneBuilder.h"
#include "platform/template/Binder.h"

namespace {

// Leaves out what its object holds when it is seen from behind. Heroes turn their backs on the player, and
// forty faces that nobody sees are a good part of a frame.
class FrontOnly : public Visual {
    // Noses and beards still show in profile, and a little beyond.
    static constexpr float LEAST_FACING = -0.35f;

    bool ShowsChildren(const SceneBuilder& scene) const override {
        const Affine& world = Owner().World();
        return Dot(world.forward.Normalized(), (scene.Eye().origin - world.origin).Normalized()) >
               LEAST_FACING;
    }
};

REGISTER_COMPONENT(FrontOnly);

}  // namespace
