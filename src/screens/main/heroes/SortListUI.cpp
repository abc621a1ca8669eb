/*
 * Rebuilds a drop-down's options from the sort orders. Each enum value's lower-case name is the
 * key of its text, so a new order needs a string under that name.
 */
#include "screens/main/heroes/SortListUI.h"

#include "core/Enums.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Dropdown.h"

REGISTER_COMPONENT(SortListUI);

// At every showing, because the language may have changed.
void SortListUI::OnShow() {
    std::vector<std::string> options;
    for (const SORT_TYPE order : EnumValues<SORT_TYPE>()) {
        options.push_back(StringManager::GetString(LowerEnumName(order)));
    }
    Owner().Get<Dropdown>()->SetOptions(std::move(options));
}
