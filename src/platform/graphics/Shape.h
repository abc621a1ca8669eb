#pragma once

#include <memory>
#include <optional>

#include "platform/graphics/ShapeForm.h"
#include "platform/graphics/Visual.h"
#include "platform/math/Color.h"

struct ShapeMesh;

// How a shape takes the light.
struct Paint {
    Color color;
    // The colour at the shape's foot, when it fades from `color` at its top.
    std::optional<Color> bottom;
    // From 0 to 1: how far it shines by itself, how glossy it is, how dark its outline is.
    float glow = 0;
    float gloss = 0.12f;
    float outline = 0.55f;
    // Multiplies the colours. With an alpha below 1 the whole figure turns ghostly, not each part by itself.
    Color tint;
};

// One solid part of a model. Its tag names its kind: <Box>, <Sphere>, <Cylinder>… docs/models.md lists them.
// It is inert: a figure shows and hides its shapes without asking them.
class Shape final : public Visual {
public:
    explicit Shape(ShapeKind kind = ShapeKind::BOX);

    // Tints every shape on and below `root`; white gives them their own colours back.
    static void TintAll(const Object& root, Color tint);

    Color GetTint() const { return _paint.tint; }
    void SetTint(Color tint) { _paint.tint = tint; }
    void SetColor(Color color) { _paint.color = color; }
    const Paint& GetPaint() const { return _paint; }
    const ShapeForm& Form() const { return _form; }
    const ShapeMesh& Mesh(int detail);

    void Bind(Binder& bind) override;

private:
    void Draw(SceneBuilder& scene) override;

    // What a picture reads of every shape comes first, beside what it reads of every component. The radius of
    // the ball around the shape, before its object's scale, is found when it is first drawn.
    float _reach = -1;
    int _meshDetail = 0;
    std::shared_ptr<const ShapeMesh> _mesh;
    Paint _paint;
    ShapeForm _form;
};
