#include "core/Enums.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Dropdown.h"

namespace {

// Gives the drop-down beside it the eight orders of a hero list, so that its value is a `SORT_TYPE`.
class SortOptions : public Component {
    void OnShow() override {
        std::vector<std::string> options;
        for (const SORT_TYPE order : EnumValues<SORT_TYPE>()) {
            options.push_back(StringManager::GetString("sort_" + LowerEnumName(order)));
        }
        Owner().Get<Dropdown>()->SetOptions(std::move(options));
    }
};

}  // namespace

REGISTER_COMPONENT(SortOptions);
