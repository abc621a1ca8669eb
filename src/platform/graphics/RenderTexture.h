#pragma once

// A picture that a camera draws and a widget shows; both hold it by `std::shared_ptr`. Its pixels live in the
// host, which draws it only while it is on the screen. Where the camera sees nothing it is transparent.
struct RenderTexture {
    int width = 0;
    int height = 0;
};
