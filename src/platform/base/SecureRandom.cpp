/*
 * Draws bytes from the operating system and spells them in hexadecimal, or throws.
 */
#include "platform/base/SecureRandom.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <sys/random.h>

std::string SecureRandomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    // `getentropy` refuses more than 256 bytes at once, which ends here too.
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        throw std::system_error(errno, std::generic_category(), "no secure random numbers");
    }
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}
