/*
 * Turns loose triangles into an indexed mesh with edges for its outline. `Polygon` cuts outlines
 * into triangles; `Finish` tapers each triangle, drops those without area, welds corners that
 * agree in place and normal, and lastly pairs the faces along their shared edges. Indices have 16
 * bits, which bounds a mesh to 65,535 faces.
 */
#include "platform/graphics/MeshBuilder.h"

#include <map>

namespace {

// Points that are the same but for rounding get the same key.
using Key = std::array<int, 3>;

Key KeyOf(Vec3 v, float steps) {
    return {RoundToInt(v.x * steps), RoundToInt(v.y * steps), RoundToInt(v.z * steps)};
}

Key PlaceKey(Vec3 position) {
    return KeyOf(position, 8192);
}

float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return Dot(Cross(b - a, c - a), normal);
}

// Edges within a flat side are left out: they can never be on the outline.
void FindEdges(ShapeMesh& mesh) {
    // Stands for the missing second face of an open edge. `SceneBuilder` keeps a flag at that
    // index that never faces the eye, so such an edge counts as outline whenever its one face
    // shows.
    const auto noFace = static_cast<uint16_t>(mesh.faces.size());
    std::map<std::pair<Key, Key>, size_t> known;
    for (uint16_t face = 0; face < noFace; ++face) {
        for (int side = 0; side < 3; ++side) {
            const uint16_t from = mesh.faces[face].corners[side];
            const uint16_t to = mesh.faces[face].corners[(side + 1) % 3];
            // Compared by place, not by index: where normals differ, one place has several
            // vertices, and the faces that meet there would seem unconnected.
            const Key a = PlaceKey(mesh.vertices[from].position), b = PlaceKey(mesh.vertices[to].position);
            const auto [entry, isNew] =
                known.try_emplace({std::min(a, b), std::max(a, b)}, mesh.edges.size());
            if (isNew) {
                mesh.edges.push_back({{from, to}, {face, noFace}});
            } else {
                mesh.edges[entry->second].faces[1] = face;
            }
        }
    }
    std::erase_if(mesh.edges, [&](const ShapeMesh::Edge& edge) {
        return edge.faces[1] != noFace &&
               Dot(mesh.faces[edge.faces[0]].normal, mesh.faces[edge.faces[1]].normal) > 0.99999f;
    });
}

}  // namespace

// Cuts off one corner after another, each a corner that points outward and holds no other.
void MeshBuilder::Polygon(std::vector<Vec3> outline, Vec3 normal) {
    // The signed areas of a fan sum to the outline's own, even with notches. Below zero it runs
    // the other way round, and reversing it lets a negative `Turn` mean an inward corner below.
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i], normal);
    if (area < 0) std::ranges::reverse(outline);

    for (size_t tip = 0; outline.size() >= 3 && tip < outline.size();) {
        const size_t count = outline.size();
        const Vec3 a = outline[(tip + count - 1) % count], b = outline[tip], c = outline[(tip + 1) % count];
        const auto isInside = [&](Vec3 p) {
            return p != a && p != b && p != c && Turn(a, b, p, normal) >= 0 && Turn(b, c, p, normal) >= 0 &&
                   Turn(c, a, p, normal) >= 0;
        };
        if (Turn(a, b, c, normal) < 0 || std::ranges::any_of(outline, isInside)) {
            ++tip;
            continue;
        }
        Triangle({a, normal}, {b, normal}, {c, normal});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
        // A cut may free a corner that was refused before, so the search starts over.
        tip = 0;
    }
}

float MeshBuilder::HeightOf(Vec3 position) const {
    return _form.size.y > 0 ? Clamp01(position.y / _form.size.y + 0.5f) : 1;
}

// With taper 0.5 and height 2, the point (1, 1, 0) moves to (0.5, 1, 0), and its normal (1, 0, 0)
// leans up to (1, 0.25, 0) before it is normalized. Nothing is divided by the width, which is 0 at
// a tip.
MeshBuilder::Corner MeshBuilder::Tapered(Corner corner) const {
    const auto [p, n] = corner;
    if (_form.taper == 1 || _form.size.y <= 0) return {p, n.Normalized()};
    const float width = Lerp(1, _form.taper, HeightOf(p));
    const float slope = (_form.taper - 1) / _form.size.y;
    return {{p.x * width, p.y, p.z * width},
            Vec3{n.x, n.y * width - slope * (p.x * n.x + p.z * n.z), n.z}.Normalized()};
}

ShapeMesh MeshBuilder::Finish() const {
    ShapeMesh mesh;
    std::map<std::pair<Key, Key>, uint16_t> known;
    const auto weld = [&](Vec3 position, Vec3 normal) {
        const auto [entry, isNew] = known.try_emplace({PlaceKey(position), KeyOf(normal, 256)},
                                                      static_cast<uint16_t>(mesh.vertices.size()));
        if (isNew) mesh.vertices.push_back({position, normal, HeightOf(position)});
        return entry->second;
    };

    for (const auto& triangle : _triangles) {
        const Corner a = Tapered(triangle[0]), b = Tapered(triangle[1]), c = Tapered(triangle[2]);
        const Key keyA = PlaceKey(a.position), keyB = PlaceKey(b.position), keyC = PlaceKey(c.position);
        const Vec3 area = Cross(b.position - a.position, c.position - a.position);
        // A taper of 0 draws the top together into one point. Triangles that collapse there must
        // go before the division by their area's length.
        if (keyA == keyB || keyB == keyC || keyC == keyA || area.SqrLength() == 0) continue;

        const bool facesIn = Dot(area, a.normal + b.normal + c.normal) < 0;
        const Vec3 normal = area / (facesIn ? -area.Length() : area.Length());
        // A form with sides gives corners their face's normal, so faces at an angle share no
        // vertices and the edge between them stays sharp.
        const auto add = [&](Corner corner) {
            return weld(corner.position, _form.sides > 0 ? normal : corner.normal);
        };
        mesh.faces.push_back({normal, Dot(normal, a.position), {add(a), add(b), add(c)}});
    }
    mesh.isFlat = _form.size.y == 0;
    FindEdges(mesh);
    // Meshes are kept for good.
    mesh.vertices.shrink_to_fit();
    mesh.faces.shrink_to_fit();
    mesh.edges.shrink_to_fit();
    return mesh;
}
