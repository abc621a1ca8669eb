/*
 * Reads the command line into a Request, expands the template patterns and hands it to one of
 * three drawing functions. The --field flag wins over --times; without either, models are drawn. A
 * failure while expanding or drawing is logged and ends the program with status 1.
 */
#include <filesystem>

#include <CLI/CLI.hpp>

#include "desktop/system/Environment.h"
#include "platform/Resources.h"
#include "platform/base/Log.h"
#include "platform/headless/HeadlessDevice.h"
#include "sheet/Studio.h"

namespace {

// "Object/Hero/normal_*" stands for every template that starts so.
std::vector<std::string> Expand(const std::vector<std::string>& patterns) {
    // Paths keep the order of the patterns, and one that matches two patterns is drawn twice. A
    // name without a star is passed on unchecked, and fails only when its template is loaded.
    std::vector<std::string> paths;
    for (const std::string& pattern : patterns) {
        if (!pattern.ends_with('*')) {
            paths.push_back(pattern);
            continue;
        }
        for (const std::string& path : Resources::List("", ".xml")) {
            if (path.starts_with(pattern.substr(0, pattern.size() - 1))) paths.push_back(path);
        }
    }
    // Thrown only when nothing at all is left; a starred pattern without matches is passed over if
    // another pattern gave a path.
    if (paths.empty()) throw std::runtime_error("no template matches");
    return paths;
}

}  // namespace

int main(int argc, char** argv) {
    sheet::Request request;
    bool field = false;
    CLI::App app("Draws a contact sheet of models, clips or effects.");
    app.add_option("file", request.file, "The PNG file to write")->required();
    app.add_option("paths", request.paths, "Templates; one that ends in * stands for all that start so")
        ->required();
    // The upper bound equals the sheet's usual width, so at least one cell fits across, and the
    // lower one keeps the division by the cell size away from zero.
    app.add_option("--cell", request.cellSize, "The side of a picture in pixels")
        ->check(CLI::Range(32, 1920));
    app.add_option("--times", request.times, "Makes film strips with a picture at each of these seconds")
        ->delimiter(',');
    app.add_option("--state", request.state, "The animator's state that a strip shows")->needs("--times");
    app.add_option("--speed", request.speed, "Flies the subject of a strip, for trails")->needs("--times");
    app.add_option("--radius", request.radius, "Half the height that a picture shows of the world");
    app.add_flag("--field", field, "Puts everything on the field, under the game's camera");
    app.add_option("--screen", request.screen, "The field's size in pixels, as 720x1280")
        ->delimiter('x')
        ->expected(2);
    CLI11_PARSE(app, argc, argv);

    try {
        // The folder must be set before Expand lists the templates in it, and the device installed
        // before the field sets its resolution.
        Resources::SetFolder(desktop::FindResourceFolder());
        Device::Install(std::make_unique<HeadlessDevice>(DeviceFacts{}));
        request.paths = Expand(request.paths);
        (field                   ? sheet::ShootField
         : request.times.empty() ? sheet::ShootModels
                                 : sheet::ShootStrips)(request);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
