/*
 * Puts a model in front of one of three cameras and hands out the texture that the camera draws
 * into. The static functions work on the Preview in _instance, and Show does the common work:
 * release the slot's old model, pose its parent, load the new model under it and set its tint.
 */
#include "screens/main/preview/Preview.h"

#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Shape.h"
#include "platform/template/Binder.h"

REGISTER_COMPONENT(Preview);

namespace {

// Where the second and the third camera stand, out of the others' sight.
constexpr Vec3 X_VALUE{20, 0, 0};
constexpr Vec3 B_VALUE{72.5f, 0, 0};

constexpr int BARRIER_WIDTH = 670;
constexpr int BARRIER_HEIGHT = 370;

}  // namespace

void Preview::Bind(Binder& bind) {
    BIND_FIELD(_previewCamera);
    BIND_FIELD(_modelParent);
}

void Preview::OnShow() {
    _instance = this;
    _previewCamera[MAIN_SLOT]->SetTarget(Texture::ForCamera(HERO_WIDTH, HERO_HEIGHT));
    _previewCamera[SECOND_SLOT]->SetTarget(Texture::ForCamera(HERO_WIDTH, HERO_HEIGHT));
    // ChangeSize returns early without _instance, so that must be set first.
    ChangeSize(BARRIER_WIDTH, BARRIER_HEIGHT);
}

void Preview::OnHide() {
    // A newer Preview may have shown before this one hides; its entry must stay.
    if (_instance == this) _instance = nullptr;
}

TexturePtr Preview::GetTexture(int index) {
    return _instance ? _instance->_previewCamera.at(index)->Target() : nullptr;
}

Object* Preview::GetPreviewModel(int index) {
    return _instance ? _instance->_modelParent.at(index) : nullptr;
}

void Preview::ChangeModel(const HeroData& data, int index) {
    std::optional<Vec3> offset;
    // In the barrier slot a hero gets no offset, so the parent takes only rotation and scale from
    // the pose.
    if (index != BARRIER_SLOT) offset = index == SECOND_SLOT ? X_VALUE : Vec3::ZERO;
    Show(index, data._id, "Object/Hero/" + data._prefab, offset);
}

void Preview::ChangeModel(const BarrierData& data, int index) {
    Show(index, LowerEnumName(data._type), "Object/Map/" + data._prefab, B_VALUE);
}

void Preview::ChangeAutoTurret() {
    Show(MAIN_SLOT, "auto_turret", "Object/Hero/Hero/machinegun", Vec3::ZERO);
}

void Preview::Show(int index, const std::string& id, const std::string& path, std::optional<Vec3> offset) {
    if (!_instance) return;
    Handle<Object>& model = _instance->_model.at(index);
    ResourceManager::Release(model.Get());

    Object& parent = *GetPreviewModel(index);
    // A pose at (0, 1, 0) with X_VALUE puts the parent at (20, 1, 0). Without pose data the parent
    // stays as the model before left it.
    if (const PreviewData* pose = DataManager::GetPreviewData(id)) {
        if (offset) parent.SetLocalPosition(pose->_pos + *offset);
        parent.SetLocalRotation(Quat::Euler(pose->_rot));
        parent.SetLocalScale(pose->_scale);
    }
    model = ResourceManager::Load(path, &parent);
    SetAliveColor(index);
}

void Preview::ChangeSize(int width, int height) {
    if (!_instance) return;
    Camera& camera = *_instance->_previewCamera[BARRIER_SLOT];
    const TexturePtr& old = camera.Target();
    // A texture of the right size is kept, so images that show it stay in step. A new size means a
    // new texture, which callers must fetch with GetTexture.
    if (!old || old->width != width || old->height != height)
        camera.SetTarget(Texture::ForCamera(width, height));
}

void Preview::SetAliveColor(int index) {
    const Object* model = _instance ? _instance->_model.at(index).Get() : nullptr;
    if (model) Shape::TintAll(*model, ResourceManager::ALIVE_COLOR);
}
