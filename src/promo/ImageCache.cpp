/*
 * Maps picture addresses to files in one folder, downloads them there and removes files that fail
 * the check. FileOf both accepts an address and names its file, so that callers and Download agree
 * on the path.
 */
#include "promo/ImageCache.h"

#include "platform/render/Texture.h"
#include "platform/services/Device.h"
#include "platform/services/FileSystem.h"
#include "platform/services/Web.h"

namespace KT {
namespace {

std::string Folder() {
    return Device::Facts().persistentDataFolder + "/promotion";
}

bool IsPlainName(std::string_view name) {
    constexpr size_t LONGEST_NAME = 200;
    const auto isPlain = [](unsigned char c) {
        return (c < 0x80 && std::isalnum(c)) || c == '.' || c == '_' || c == '-';
    };
    // Barring a leading dot rules out "..", and the allowed characters rule out separators and
    // query strings: "a.png?x=1" is refused.
    return !name.empty() && name.size() <= LONGEST_NAME && name.front() != '.' &&
           std::ranges::all_of(name, isPlain);
}

}  // namespace

std::optional<std::string> ImageCache::FileOf(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) return std::nullopt;
    const std::string_view hostAndPath = url.substr(url.find("//") + 2);
    const size_t lastSlash = hostAndPath.rfind('/');
    if (lastSlash == url.npos || !IsPlainName(hostAndPath.substr(lastSlash + 1))) return std::nullopt;
    // Only the last part counts, so addresses that end in the same name share one file.
    return Folder().append(hostAndPath.substr(lastSlash));
}

void ImageCache::Download(const std::string& url, std::function<void()> cached) {
    const std::optional<std::string> file = FileOf(url);
    if (!file) return;
    Web::Get().Fetch(url, [file = *file, cached = std::move(cached)](const WebResponse& response) {
        FileSystem& files = FileSystem::Get();
        if (!response.Ok() || response.body.empty()) return;
        // The callback runs only after the file has been written.
        if (files.MakeFolder(Folder()) && files.Replace(file, response.body)) cached();
    });
}

bool ImageCache::Verify(const std::string& file) {
    const std::optional<std::string> bytes = FileSystem::Get().Read(file);
    if (bytes && (bytes->empty() || Texture::Decode(*bytes))) return true;
    FileSystem::Get().Remove(file);
    return false;
}

}  // namespace KT
