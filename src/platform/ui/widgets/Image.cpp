/*
 * Measures and draws one texture inside the widget's content box. Sprites and plain textures both
 * end up in `_texture`, whose size drives the layout as well as the placing. Painting first fits
 * the picture by slicing, covering, stretching or keeping its proportions, and then cuts it down
 * to what the fill leaves.
 */
#include "platform/ui/widgets/Image.h"

#include "platform/template/Binder.h"
#include "platform/ui/Brush.h"

REGISTER_COMPONENT(Image);

namespace {

// The part of a unit square that a fill leaves showing.
Rect FilledPart(FillMode fill, float amount) {
    switch (fill) {
        case FillMode::LEFT: return {0, 0, amount, 1};
        case FillMode::RIGHT: return {1 - amount, 0, amount, 1};
        case FillMode::TOP: return {0, 0, 1, amount};
        case FillMode::BOTTOM: return {0, 1 - amount, 1, amount};
        // RADIAL lands here too: it keeps the whole rectangle, and Paint hands its amount on as
        // `radialFill`.
        default: return {0, 0, 1, 1};
    }
}

// `part` is in shares of `whole`: {0.75, 0, 0.25, 1} of a rectangle 200 wide at x 10 is 50 wide at
// x 160.
Rect PartOf(const Rect& whole, const Rect& part) {
    return {whole.x + whole.width * part.x, whole.y + whole.height * part.y, whole.width * part.width,
            whole.height * part.height};
}

Rect Middle(Vec2 share) {
    return {(1 - share.x) / 2, (1 - share.y) / 2, share.x, share.y};
}

}  // namespace

void Image::Bind(Binder& bind) {
    Widget::Bind(bind);
    bind.Parsed("sprite", [this](std::string_view path) {
        SetSprite(path);
        return _sprite != nullptr;
    });
    BIND_VALUE(_color);
    BIND_VALUE(_stretch);
    BIND_VALUE(_cover);
    BIND_VALUE(_slice);
    BIND_VALUE(_fill);
    BIND_VALUE(_amount);
}

void Image::SetSprite(const Sprite* sprite) {
    SetTexture(sprite ? sprite->texture : nullptr);
    // Comes after SetTexture, which clears `_sprite`.
    _sprite = sprite;
}

void Image::SetTexture(TexturePtr texture) {
    const Vec2 before = PictureSize();
    _sprite = nullptr;
    _texture = std::move(texture);
    // A picture of the same size, or a box with both sides fixed, leaves the layout as it is.
    if (PictureSize() != before && !(_rules.width && _rules.height)) InvalidateLayout();
}

void Image::SetFillAmount(float amount) {
    // NaN, such as 0 / 0 gives, counts as empty.
    _amount = std::isnan(amount) ? 0 : Clamp01(amount);
}

float Image::ContentWidth() {
    const Vec2 picture = PictureSize();
    if (!_rules.height || picture.y <= 0) return picture.x;
    // With a height of 60, a vertical padding of 10 in all and a picture of 200 by 100, the width
    // is 50 * 200 / 100 = 100.
    return (*_rules.height - _rules.padding.Vertical()) * picture.x / picture.y;
}

float Image::ContentHeight(float width) {
    const Vec2 picture = PictureSize();
    if (picture.x <= 0) return 0;
    const bool takesTheWidth = _rules.width || _stretch || _cover;
    // Without a rule to take the width, a picture is not enlarged: 100 by 50 in a width of 300
    // stays 50 high, but becomes 150 when stretched.
    return (takesTheWidth ? width : std::min(width, picture.x)) * picture.y / picture.x;
}

void Image::Paint(Brush& brush) {
    Widget::Paint(brush);
    const Vec2 picture = PictureSize();
    ImageShape shape{.texture = _texture, .rect = ContentRect(), .grey = brush.grey};
    if (picture.x <= 0 || picture.y <= 0 || shape.rect.IsEmpty() || _color.a <= 0 || _amount <= 0) return;

    // How much wider the room is than the picture, at the same height.
    const float wider = shape.rect.width / shape.rect.height * picture.y / picture.x;
    if (_slice) {
        shape.border = {_slice->left, _slice->top, _slice->right, _slice->bottom};
    } else if (_cover) {
        // A square picture in a room of 200 by 100 has `wider` = 2: the full width of the texture
        // shows, and the middle half of its height.
        shape.uv = Middle({std::min(1.0f, wider), std::min(1.0f, 1 / wider)});
    } else if (!_stretch) {
        // In the same room the whole square is shown instead, 100 wide and centred.
        shape.rect = PartOf(shape.rect, Middle({std::min(1.0f, 1 / wider), std::min(1.0f, wider)}));
    }

    // Rectangle and texture coordinates lose the same share, so a fill uncovers the picture rather
    // than squeezing it.
    shape.rect = PartOf(shape.rect, FilledPart(_fill, _amount));
    shape.uv = PartOf(shape.uv, FilledPart(_fill, _amount));
    if (_fill == FillMode::RADIAL) shape.radialFill = _amount;
    shape.tint = brush.Tone(_color);
    brush.Add(std::move(shape));
}
