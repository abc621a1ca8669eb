#include "state/save/SaveFile.h"

#include "core/Util.h"
#include "state/save/Section.h"

SaveSections SaveFile::Read() {
    const SectionReader file(Util::ReadStringFromFile(NAME).value_or(""));
    SaveSections sections;
    for (const char* name : SECTIONS) {
        std::string text;
        file.Field(name, text);
        if (SectionReader(text)) sections[name] = std::move(text);
    }
    return sections;
}

bool SaveFile::Write(const SaveSections& sections) {
    SectionWriter file;
    for (const char* name : SECTIONS) {
        if (sections.contains(name)) file.Field(name, sections.at(name));
    }
    return Util::WriteStringToFile(file.Text(), NAME);
}
