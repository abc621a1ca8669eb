#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Completion callbacks: the caller passes one, and the callee calls it once.

using PopupCallback = std::function<void(bool ok)>;
using PopupFinishCallback = std::function<void()>;
using CloseCallback = std::function<void()>;
using FadeFinishCallback = std::function<void()>;

using SaveCallback = std::function<void()>;
using InitCallback = std::function<void()>;
using ResetCallback = std::function<void()>;
using TeamChangeCallback = std::function<void()>;

using ServerCallback = std::function<void()>;
using ServerSuccessCallback = std::function<void(bool success)>;
using ServerSuccessResultCallback = std::function<void(bool success, int result)>;
using ServerSuccessValueCallback = std::function<void(bool success, const std::string& value)>;
using LoadTimeCallback = std::function<void(int64_t time)>;

using PlatformCallback = std::function<void(bool success)>;
using PlatformResultCallback = std::function<void(bool success, const std::string& result)>;
using FacebookLoginCallback = std::function<void(bool success)>;
