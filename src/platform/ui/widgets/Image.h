#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Widget.h"

// Which part of an image its amount leaves showing: from an edge, or clockwise from twelve o'clock.
enum class FillMode { NONE, LEFT, RIGHT, TOP, BOTTOM, RADIAL };

// A sprite, or what a camera draws into a texture. It keeps its proportions unless it is sliced or told to
// stretch; with only a width or a height, the other follows from them.
class Image : public Widget {
public:
    void Bind(Binder& bind) override;

    const Sprite* GetSprite() const { return _sprite; }
    // Null, or a path with no picture, leaves the image empty.
    void SetSprite(const Sprite* sprite);
    void SetSprite(std::string_view path) { SetSprite(Sprite::Load(path)); }
    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture);

    Color GetColor() const { return _color; }
    void SetColor(Color tint) { _color = tint; }
    float FillAmount() const { return _amount; }
    void SetFillAmount(float amount);

protected:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(Brush& brush) override;

private:
    Vec2 PictureSize() const { return _texture ? _texture->Size() : Vec2{}; }

    const Sprite* _sprite = nullptr;
    TexturePtr _texture;
    Color _color;
    bool _stretch = false;
    bool _cover = false;
    std::optional<Edges> _slice;
    FillMode _fill = FillMode::NONE;
    float _amount = 1;
};
