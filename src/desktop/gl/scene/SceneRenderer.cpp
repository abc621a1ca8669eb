#include "desktop/gl/scene/SceneRenderer.h"

#include <cassert>
#include <map>
#include <optional>

#include "desktop/gl/scene/GeometryPainter.h"
#include "platform/base/JobThread.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Portrait.h"
#include "platform/graphics/SceneBuilder.h"
#include "platform/scene/Building.h"

namespace desktop::gl {

namespace {

// Previews and portraits are small and looked at closely, so they are drawn larger and scaled down.
constexpr int OVERSAMPLING = 2;
// They share one canvas. What is too large for it is not small, and is drawn as the field is.
constexpr int CANVAS_WIDTH = 1344, CANVAS_HEIGHT = 800;

int OversamplingOf(int width, int height) {
    return width * OVERSAMPLING <= CANVAS_WIDTH && height * OVERSAMPLING <= CANVAS_HEIGHT ? OVERSAMPLING : 1;
}

// Takes `built` as what is shown from now on, and tells whether that is news.
bool Adopt(SceneGeometry& built, SceneGeometry& shown) {
    if (built == shown) return false;
    std::swap(built, shown);
    return true;
}

}  // namespace

struct SceneRenderer::State {
    void PaintTexture(const SceneGeometry& geometry, const Target& target) {
        if (OversamplingOf(target.width, target.height) == 1)
            return painter.Paint(geometry, target, GeometryPainter::RowOrder::TOP_FIRST);

        if (!canvas) canvas.emplace(CANVAS_WIDTH, CANVAS_HEIGHT);
        Target large = canvas->AsTarget();
        large.width = target.width * OVERSAMPLING;
        large.height = target.height * OVERSAMPLING;
        painter.Paint(geometry, large, GeometryPainter::RowOrder::TOP_FIRST);
        target.Bind();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, large.framebuffer);
        glBlitFramebuffer(0, 0, large.width, large.height, target.x, target.y, target.x + target.width,
                          target.y + target.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        target.Bind();
    }

    GeometryPainter painter;
    std::optional<Framebuffer> canvas;
    // The main camera's picture that is being built, with what its builder keeps, and the one that is drawn.
    SceneGeometry next;
    SceneBuilder::Memory nextMemory;
    SceneGeometry screen;
    // What each texture holds. A portrait's entry stays empty: it only says that the portrait is drawn.
    std::map<std::weak_ptr<const Texture>, SceneGeometry, std::owner_less<>> textures;
    // Where a texture's next picture is built, on the renderer's thread.
    SceneGeometry spare;
    SceneBuilder::Memory spareMemory;
    // Builds `next` while the picture before it is drawn. Last, so that it stops before `next` goes.
    std::optional<JobThread> builder;
};

SceneRenderer::SceneRenderer() : _state(std::make_unique<State>()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::StartBuilding(bool alongside) {
    std::erase_if(_state->textures, [](const auto& entry) { return entry.first.expired(); });
    const auto build = [camera = Camera::Main(), &next = _state->next, &memory = _state->nextMemory] {
        if (camera) return SceneBuilder::Build(*camera, next, memory);
        next.Clear();
        next.background = Lighting().haze.WithAlpha(1);
    };
    if (!alongside) return build();
    if (!_state->builder) _state->builder.emplace();
    Building::SetAlongside(true);
    _state->builder->Start(build);
}

bool SceneRenderer::FinishBuilding() {
    if (_state->builder) {
        _state->builder->Wait();
        Building::SetAlongside(false);
    }
    return Adopt(_state->next, _state->screen);
}

void SceneRenderer::Draw(const Target& target) {
    _state->painter.Paint(_state->screen, target, GeometryPainter::RowOrder::BOTTOM_FIRST);
}

bool SceneRenderer::Refresh(const TexturePtr& texture, const Target& target) {
    // A texture's picture fills the same caches as the field's.
    assert(!Building::IsAlongside());
    const auto [entry, isNew] = _state->textures.try_emplace(texture);
    const auto oversampling = static_cast<float>(OversamplingOf(target.width, target.height));
    if (texture->source == Texture::Source::PORTRAIT) {
        if (!isNew) return false;
        BuildPortrait(texture->path, texture->Size() * oversampling, _state->spare, _state->spareMemory);
        _state->PaintTexture(_state->spare, target);
        return true;
    }

    const Camera* camera = Camera::Drawing(*texture);
    if (!camera) return false;
    SceneBuilder::Build(*camera, _state->spare, _state->spareMemory, oversampling);
    if (!Adopt(_state->spare, entry->second)) return false;
    _state->PaintTexture(entry->second, target);
    return true;
}

}  // namespace desktop::gl
