#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace KT {

// The downloaded pictures of the promotion panel. Their addresses come from the network, so the cache has a
// folder to itself, and an address chooses no more than a plain name in it.
class ImageCache {
public:
    // None unless it is a web address that ends in a plain file name.
    static std::optional<std::string> FileOf(std::string_view url);

    // Calls back once the file is there; a download that fails is not tried again.
    static void Download(const std::string& url, std::function<void()> cached);

    // Deletes a file that holds something other than a picture, so that the next start fetches it anew.
    static bool Verify(const std::string& file);
};

}  // namespace KT
