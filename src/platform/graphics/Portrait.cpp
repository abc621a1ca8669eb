#include "platform/graphics/Portrait.h"

#include "platform/animation/Animator.h"
#include "platform/template/Template.h"

namespace {

constexpr Vec3 VIEW_ANGLES{6, 200, 0};
// In heights of the picture: far enough that a big nose stays merely big.
constexpr float DISTANCE = 4;

}  // namespace

void BuildPortrait(std::string_view modelPath, Vec2 size, SceneGeometry& geometry,
                   SceneBuilder::Memory& memory) {
    geometry.Clear();
    const Template* plan = Template::Load(modelPath);
    if (!plan) return;

    Object& model = plan->Instantiate();
    for (Animator* animator : model.GetAllInChildren<Animator>()) animator->SetEnabled(false);
    const Object* marked = model.Find("Portrait");
    const Affine frame = marked ? marked->World() : Affine::From(Vec3::UP, {}, Vec3::ONE * 2.4f);

    const Quat turn = Quat::Euler(VIEW_ANGLES);
    const Viewpoint viewpoint = Viewpoint::Facing(frame.origin, turn, frame.up.Length(), DISTANCE, size);
    SceneBuilder(viewpoint, Lighting::OverShoulder(turn), geometry, memory).AddTree(model);
    geometry.marks = {};
    model.Destroy();
}
