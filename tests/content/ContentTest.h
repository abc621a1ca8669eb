#pragma once

#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/base/EnumNames.h"
#include "support/EngineTest.h"

// The shipped tables and English texts, read by the game's own loaders. The tests in this folder hold the
// content to what the rules take for granted; docs/content.md says it in words.
class Content : public EngineTest {
protected:
    Content() {
        DataManager::Initialize();
        StringManager::Initialize();
        StringManager::SetLanguage(SystemLanguage::ENGLISH);
    }
};
