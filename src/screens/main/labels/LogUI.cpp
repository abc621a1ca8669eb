/*
 * Rewrites a debug text once a second with the screen, original and camera sizes and the dpi.
 */
#include "screens/main/labels/LogUI.h"

#include <fmt/core.h>

#include "core/boot/ProjectGlobal.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Time.h"
#include "platform/services/Device.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(LogUI);

namespace {

// For "Screen" and 1920 by 1080 this gives the lines "Screen width : 1920" and "Screen height :
// 1080", each with its line break.
std::string SizeLines(std::string_view what, Vec2 size) {
    return fmt::format("{0} width : {1}\n{0} height : {2}\n", what, size.x, size.y);
}

}  // namespace

void LogUI::Bind(Binder& bind) {
    BIND_FIELD(_log);
}

void LogUI::Start() {
    _log->SetText("");
}

void LogUI::Update() {
    if (!Time::Tick(_time, 1)) return;
    // One size serves the Screen, render and current headings alike.
    const Vec2 drawn = Device::Facts().ScreenSize();
    std::string text = SizeLines("Screen", drawn) + SizeLines("render", drawn) +
                       SizeLines("system", ProjectGlobal::OriginScreenSize()) +
                       fmt::format("dpi : {}\n", Device::Facts().dpi) + SizeLines("current", drawn);
    // Without a main camera its two lines are left out.
    if (const Camera* camera = Camera::Main()) text += SizeLines("camera", camera->ViewSize());
    _log->SetText(text);
}
