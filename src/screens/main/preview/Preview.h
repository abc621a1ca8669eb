#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/render/Texture.h"
#include "platform/scene/Handle.h"

class Camera;
struct BarrierData;
struct HeroData;

// The play scene's little film studio: three slots, each a camera that draws one model into a texture. A
// screen puts a model into a slot and gives the slot's texture to an image, usually a <ModelView>:
//
//     Preview::ChangeModel(hero, Preview::MAIN_SLOT);
//     _img->SetTexture(Preview::GetTexture(Preview::MAIN_SLOT));
//
// A slot keeps its model until the next change. Without a play scene the operations do nothing, or give null.
class Preview : public Component {
public:
    static constexpr int MAIN_SLOT = 0;     // heroes and the turret
    static constexpr int SECOND_SLOT = 1;   // the second hero on offer
    static constexpr int BARRIER_SLOT = 2;  // barriers

    static constexpr int HERO_WIDTH = 600;
    static constexpr int HERO_HEIGHT = 400;

    static TexturePtr GetTexture(int index);
    // What the slot's model stands on; turning it turns the model.
    static Object* GetPreviewModel(int index);

    static void ChangeModel(const HeroData& data, int index);
    static void ChangeModel(const BarrierData& data, int index);
    static void ChangeAutoTurret();
    // Gives the barrier slot a texture of that size.
    static void ChangeSize(int width, int height);
    static void SetAliveColor(int index);

    void Bind(Binder& bind) override;

private:
    static constexpr int SLOT_COUNT = 3;

    void OnShow() override;
    void OnHide() override;

    // Without an offset the model's parent stays where it is.
    static void Show(int index, const std::string& id, const std::string& path, std::optional<Vec3> offset);

    static inline Preview* _instance = nullptr;

    std::array<Camera*, SLOT_COUNT> _previewCamera{};
    std::array<Object*, SLOT_COUNT> _modelParent{};
    std::array<Handle<Object>, SLOT_COUNT> _model;
};
