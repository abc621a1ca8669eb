#pragma once

#include "platform/services/Device.h"

// A device with no window, which is whatever it is told to be and notes what it is asked.
class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(DeviceFacts facts) : Device(std::move(facts)) {}

    DeviceFacts& EditFacts() { return _facts; }

    void SetResolution(int width, int height) override {
        _facts.screenWidth = width;
        _facts.screenHeight = height;
    }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetMultiTouch(bool) override {}
    void KeepScreenAwake() override {}
    void StartTextInput(Rect) override {}
    void StopTextInput() override {}

    // Opens what the platform's own opener would: the store's addresses only on Android.
    bool OpenUrl(const std::string& url) override {
        if (!canOpen || (url.starts_with("market:") && _facts.platform != DevicePlatform::ANDROID))
            return false;
        opened.push_back(url);
        return true;
    }
    bool OpenUrlIn(const std::string& application, const std::string& url) override {
        return std::ranges::find(installed, application) != installed.end() &&
               OpenUrl(application + " " + url);
    }
    std::vector<std::string> InstalledApplications() override { return installed; }

    int targetFrameRate = 0;
    bool canOpen = true;
    std::vector<std::string> opened;
    std::vector<std::string> installed;
};
