#pragma once

#include <array>
#include <map>
#include <string>

// The JSON texts of a save's sections, by section name.
using SaveSections = std::map<std::string, std::string>;

// The local save file: one JSON object that holds each section's text as a string, inside the
// scrambled container.
class SaveFile {
public:
    static constexpr const char* NAME = "kq_dat.dat";
    static constexpr std::array SECTIONS = {"default", "hero",    "forge", "play", "energy",
                                            "shop",    "barrier", "scout", "mail"};

    // The sections of the file that are JSON objects. A damaged one is left out, as if it had never
    // been written, so that it cannot displace a good copy.
    static SaveSections Read();
    // Replaces the file. False when that failed; the old file is then still whole.
    static bool Write(const SaveSections& sections);
    // Keeps a file that cannot be read from being saved over: someone may yet rescue it.
    static void SetAside();
};
