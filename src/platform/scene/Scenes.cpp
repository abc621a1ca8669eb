/*
 * Keeps at most one request, the latest, until Step carries it out. The template is looked up
 * before anything is destroyed, so an unknown name leaves the old scene open and drops the
 * callback. Current already gives the new name while the tree is made.
 */
#include "platform/scene/Scenes.h"

#include <optional>

#include "platform/base/Log.h"
#include "platform/scene/Object.h"
#include "platform/template/Template.h"

namespace {

struct Request {
    std::string name;
    std::function<void()> loaded;
    int framesToWait;
};

std::optional<Request> pending;
std::string current;

void DestroyScene() {
    // One at a time, since hiding an object runs hooks that may add roots or take them away.
    const auto firstOfScene = [] {
        return std::ranges::find(Object::Roots(), false, &Object::IsKeptAcrossScenes);
    };
    for (auto root = firstOfScene(); root != Object::Roots().end(); root = firstOfScene()) (*root)->Destroy();
}

}  // namespace

void Scenes::Load(std::string name) {
    pending = Request{std::move(name), {}, 0};
}

void Scenes::LoadAsync(std::string name, std::function<void()> loaded) {
    pending = Request{std::move(name), std::move(loaded), 1};
}

bool Scenes::IsLoading() {
    return pending.has_value();
}

const std::string& Scenes::Current() {
    return current;
}

void Scenes::Step() {
    // From 1, the first Step only counts down to 0 and the second loads; from 0, the first loads.
    if (!pending || pending->framesToWait-- > 0) return;
    // Emptied before the work, so that a Load called from the callback stays for the next Step.
    const Request request = *std::exchange(pending, std::nullopt);
    const Template* scene = Template::Load("Scene/" + request.name);
    if (!scene) {
        Log::Error("there is no scene '{}'", request.name);
        return;
    }

    DestroyScene();
    current = request.name;
    scene->Instantiate();
    if (request.loaded) request.loaded();
}
