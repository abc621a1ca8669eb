/*
 * Draws each SVG source with librsvg into a cairo image and hands the PNG bytes back as a string.
 * RenderPictures lists the sources and gives the Oven a function that calls Render, so the drawing
 * is done only when the Oven asks for it. A broken picture ends in an exception that names its
 * file.
 */
#include <cmath>
#include <memory>

#include <librsvg/rsvg.h>

#include "bake/Steps.h"
#include "platform/render/Texture.h"

namespace bake {
namespace {

using Drawing = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

[[noreturn]] void Fail(const Source& source, const char* why) {
    throw std::runtime_error(source.file.string() + ": " + why);
}

std::string EncodePng(cairo_surface_t* surface) {
    std::string png;
    // Cairo calls this once for each piece of output. The string travels through the `to` pointer,
    // as a C callback can't capture anything.
    const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface, append, &png);
    return png;
}

std::string Render(const Source& source) {
    GError* error = nullptr;
    const Drawing drawing(rsvg_handle_new_from_file(source.file.c_str(), &error), g_object_unref);
    if (!drawing) Fail(source, error->message);

    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(drawing.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    if (!hasViewBox) Fail(source, "the picture needs a viewBox, which gives its size");

    // Rounded to whole pixels, so that the image and the area drawn into agree: at a density of
    // 1.5, a viewBox 25 wide gives 37.5, hence 38.
    const RsvgRectangle area{0, 0, std::round(viewBox.width * Texture::BAKED_DENSITY),
                             std::round(viewBox.height * Texture::BAKED_DENSITY)};
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height)),
                          cairo_surface_destroy);
    const Canvas canvas(cairo_create(surface.get()), cairo_destroy);
    // `error` is still null here, as GLib requires, because a failed load has already thrown.
    if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &area, &error))
        Fail(source, error->message);
    return EncodePng(surface.get());
}

}  // namespace

void RenderPictures(Oven& oven) {
    for (const auto& [folder, prefix] : {std::pair{"icons", "Image/Icon/"}, {"images", "Image/"}}) {
        for (const Source& source : oven.Sources(folder, ".svg", prefix))
            oven.Bake(source.resource + ".png", {source}, [&] { return Render(source); });
    }
}

}  // namespace bake
