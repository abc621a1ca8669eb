/*
 * Packs the section texts as strings into one JSON object on disk, and unpacks those that are
 * themselves JSON objects.
 */
#include "state/save/SaveFile.h"

#include "core/Util.h"
#include "platform/base/Log.h"
#include "platform/services/FileSystem.h"
#include "state/save/Section.h"

SaveSections SaveFile::Read() {
    const SectionReader file(Util::ReadStringFromFile(NAME).value_or(""));
    SaveSections sections;
    for (const char* name : SECTIONS) {
        std::string text;
        file.Field(name, text);
        // An absent section reads as empty text, which is no JSON object, so it gets no entry
        // either.
        if (SectionReader(text)) sections[name] = std::move(text);
    }
    return sections;
}

bool SaveFile::Write(const SaveSections& sections) {
    SectionWriter file;
    // Names outside SECTIONS are not written, even when the map holds them.
    for (const char* name : SECTIONS) {
        if (sections.contains(name)) file.Field(name, sections.at(name));
    }
    return Util::WriteStringToFile(file.Text(), NAME);
}

void SaveFile::SetAside() {
    FileSystem& files = FileSystem::Get();
    const std::string path = Util::PathForDocumentsFile(NAME);
    if (files.Exists(path) && files.Rename(path, path + ".damaged"))
        Log::Error("{} could not be read, and is set aside", path);
}
