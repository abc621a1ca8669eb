#pragma once

#include <string>

#include "desktop/media/ImageFiles.h"
#include "desktop/window/OffscreenView.h"

// Pictures of a game that runs with no window. It needs no graphics driver until the first is taken.
class Screenshots {
public:
    // Draws the frame into a PNG file. Throws when it cannot.
    void Save(const std::string& file) {
        _view.Draw();
        desktop::SavePng(_view.ReadPixels(), file);
    }

private:
    desktop::OffscreenView _view;
};
