#include <filesystem>
#include <fstream>
#include <regex>

#include "app/Wiring.h"
#include "content/ContentTest.h"
#include "core/text/SimpleTextUI.h"
#include "drive/TemporaryFolder.h"
#include "platform/Resources.h"
#include "platform/scene/Object.h"
#include "platform/template/Template.h"

namespace {

// One with a parameter to fill is only a pattern for others, and is checked through them.
bool NeedsArguments(const TemplateNode& root) {
    return std::ranges::any_of(root.children, [](const TemplateNode& child) {
        return child.tag == "Param" && !child.Find("default");
    });
}

TEST_F(Content, EveryTemplateBuildsAndItsTextsExist) {
    const drive::TemporaryFolder home;
    InstallGame(home.Path(), "");
    int built = 0;
    for (const char* folder : {"UI/", "Object/", "Effect/", "Scene/"}) {
        for (const std::string& path : Resources::List(folder, ".xml")) {
            try {
                if (path == "UI/Theme" || NeedsArguments(*TemplateNode::Read(path))) continue;
                const Object& object = Template::Load(path)->InstantiateHidden();
                ++built;
                for (const SimpleTextUI* label : object.GetAllInChildren<SimpleTextUI>()) {
                    const std::string& key = label->GetStringID();
                    EXPECT_TRUE(key.empty() || StringManager::HasString(key))
                        << path << ": en.txt lacks " << key;
                }
            } catch (const TemplateError& error) {
                ADD_FAILURE() << path << ": " << error.what();
            }
        }
    }
    EXPECT_GT(built, 0);
}

TEST_F(Content, EveryTextThatTheCodeNamesExists) {
    // A whole literal as the first argument; keys that the code puts together are for the screens' tests.
    const std::regex use(R"re(\b(?:GetString|Format|OKPopup|OKCancelPopup)\(\s*"(\w+)"\s*[,)])re");
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        std::ifstream file(entry.path());
        for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
            if (!Contains(line, "(\"") || Trim(line).starts_with("//")) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), use), end; match != end; ++match) {
                ++found;
                EXPECT_TRUE(StringManager::HasString(match->str(1)))
                    << entry.path() << ": en.txt lacks " << match->str(1);
            }
        }
    }
    EXPECT_GT(found, 0);
}

}  // namespace
