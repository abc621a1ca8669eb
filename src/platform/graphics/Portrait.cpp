#include "platform/graphics/Portrait.h"

#include <utility>

#include "platform/animation/Animator.h"
#include "platform/template/Template.h"

namespace {

constexpr Vec3 VIEW_ANGLES{6, 200, 0};
// In heights of the picture: far enough that a big nose stays merely big.
constexpr float DISTANCE = 4;

std::vector<std::string>& Expected() {
    static std::vector<std::string> expected;
    return expected;
}

}  // namespace

void ExpectPortraits(std::vector<std::string> sprites) {
    Expected() = std::move(sprites);
}

const std::vector<std::string>& ExpectedPortraits() {
    return Expected();
}

void BuildPortrait(std::string_view modelPath, Vec2 size, SceneGeometry& geometry,
                   SceneBuilder::Memory& memory) {
    geometry.Clear();
    const Template* plan = Template::Load(modelPath);
    if (!plan) return;

    // The model stands in a hidden studio of its own, out of the world's sight: it never shows, so nothing
    // that it would do on showing happens, and no camera of the game sees it.
    Object& studio = Object::Create("PortraitStudio");
    studio.SetActive(false);
    const Object& model = plan->Instantiate(&studio);
    for (Animator* animator : model.GetAllInChildren<Animator>()) animator->SetEnabled(false);
    const Object* marked = model.Find("Portrait");
    const Affine frame = marked ? marked->World() : Affine::From(Vec3::UP, {}, Vec3::ONE * 2.4f);

    const Quat turn = Quat::Euler(VIEW_ANGLES);
    const Viewpoint viewpoint = Viewpoint::Facing(frame.origin, turn, frame.up.Length(), DISTANCE, size);
    SceneBuilder(viewpoint, Lighting::OverShoulder(turn), geometry, memory).AddHiddenTree(model);
    geometry.marks = {};
    studio.Destroy();
}
