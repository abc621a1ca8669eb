/*
 * Makes shapes available under their tags, reads their form and paint, and hands them to the
 * scene. The kind is fixed on construction, because it decides the defaults and which attributes
 * `Bind` accepts. `Draw` then measures the shape and passes its pose to the `SceneBuilder`, while
 * `Mesh` supplies triangles for a given detail.
 */
#include "platform/graphics/Shape.h"

#include "platform/graphics/SceneBuilder.h"
#include "platform/template/Binder.h"

namespace {

template <ShapeKind KIND>
bool RegisterKind(std::string_view tag) {
    return ComponentTypes::Register(
        tag, []() -> std::unique_ptr<Component> { return std::make_unique<Shape>(KIND); });
}

// Nothing reads this array; it exists so that its initialisers register the kinds while the
// program's statics are set up.
[[maybe_unused]] const bool REGISTERED[] = {
    RegisterKind<ShapeKind::BOX>("Box"),     RegisterKind<ShapeKind::SPHERE>("Sphere"),
    RegisterKind<ShapeKind::DOME>("Dome"),   RegisterKind<ShapeKind::CYLINDER>("Cylinder"),
    RegisterKind<ShapeKind::CONE>("Cone"),   RegisterKind<ShapeKind::CAPSULE>("Capsule"),
    RegisterKind<ShapeKind::TORUS>("Torus"), RegisterKind<ShapeKind::WEDGE>("Wedge"),
    RegisterKind<ShapeKind::PLATE>("Plate"), RegisterKind<ShapeKind::DISC>("Disc"),
    RegisterKind<ShapeKind::PLANE>("Plane"), RegisterKind<ShapeKind::PATCH>("Patch"),
};

bool IsFlat(ShapeKind kind) {
    return kind == ShapeKind::DISC || kind == ShapeKind::PLANE || kind == ShapeKind::PATCH;
}

bool ParseSize(std::string_view text, ShapeForm& form) {
    if (IsFlat(form.kind)) {
        Vec2 size;
        if (!ParseValue(text, size)) return false;
        // The second number is the depth here: 4 and 3 become {4, 0, 3}. The height stays 0, so
        // only the other two must be positive.
        form.size = {size.x, 0, size.y};
        return size.x > 0 && size.y > 0;
    }
    // Round shapes are mostly as deep as they are wide, so a width and a height will do.
    if (!ParseValue(text, form.size)) {
        Vec2 size;
        if (!ParseValue(text, size)) return false;
        form.size = {size.x, size.y, size.x};
    }
    return form.size.x > 0 && form.size.y > 0 && form.size.z > 0;
}

}  // namespace

Shape::Shape(ShapeKind kind) : Visual(Inert{}) {
    _form.kind = kind;
    // These are only defaults, set before `Bind` runs, so attributes can still override them.
    if (kind == ShapeKind::CONE) {
        _form.taper = 0;
        _form.bevel = 0;
    }
    if (IsFlat(kind)) {
        _form.size.y = 0;
        _paint.gloss = _paint.outline = 0;
    }
}

void Shape::TintAll(const Object& root, Color tint) {
    for (Shape* shape : root.GetAllInChildren<Shape>()) shape->SetTint(tint);
}

void Shape::Bind(Binder& bind) {
    bind.Parsed("size", [this](std::string_view text) { return ParseSize(text, _form); });
    bind.Value("color", _paint.color);
    bind.Value("bottom", _paint.bottom);
    bind.Value("glow", _paint.glow);
    bind.Value("gloss", _paint.gloss);
    bind.Value("outline", _paint.outline);
    bind.Value("taper", _form.taper);
    bind.Value("bevel", _form.bevel);
    bind.Parsed("sides",
                [this](std::string_view text) { return ParseValue(text, _form.sides) && _form.sides >= 3; });
    if (_form.kind == ShapeKind::TORUS) bind.Value("arc", _form.arc);
    if (_form.kind == ShapeKind::PLATE || _form.kind == ShapeKind::PATCH) {
        // The points are a flat list of pairs, at least three of them: "0,0 1,0 0,1" becomes six
        // numbers and passes, while an odd count fails.
        bind.Parsed("points", [this](std::string_view text) {
            return ParseValue(ReplaceAll(text, ",", " "), _form.points) && _form.points.size() >= 6 &&
                   _form.points.size() % 2 == 0;
        });
    }
}

void Shape::Draw(SceneBuilder& scene) {
    // A negative reach means not yet measured. It is half the diagonal of the box, widened if the
    // taper exceeds 1: size {2, 1, 2} gives 3 * 0.5 = 1.5, or 4.5 with points.
    if (_reach < 0) {
        const float width = std::max(_form.taper, 1.0f);
        // An outline's points may lie up to a whole size from its origin.
        _reach = (_form.size * Vec3{width, 1, width}).Length() * (_form.points.empty() ? 0.5f : 1.5f);
    }
    const Affine& world = Owner().World();
    // The longest axis counts, so that uneven scaling does not leave the ball around the shape too
    // small.
    const float scale =
        std::sqrt(std::max({world.right.SqrLength(), world.up.SqrLength(), world.forward.SqrLength()}));
    const float radius = _reach * scale;
    const float pixelsPerUnit = scene.PixelsPerUnit(world.origin, radius);
    if (pixelsPerUnit > 0) scene.AddShape({this, world, pixelsPerUnit, scale, radius});
}

// Keeps one mesh at a time, so alternating between two details asks `ShapeMesh::Of` anew on each
// call. Don't hold the reference across a call with another detail.
const ShapeMesh& Shape::Mesh(int detail) {
    if (!_mesh || detail != _meshDetail) {
        _mesh = ShapeMesh::Of(_form, detail);
        _meshDetail = detail;
    }
    return *_mesh;
}
