/*
 * Draws one kind of hero as a dictionary tile and opens its page on a tap. The kind's address is
 * kept at Initialize and read again by the tap, so the data has to outlive the cell.
 */
#include "screens/main/heroes/dictionary/DictionaryCellUI.h"

#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/dictionary/HeroInfoUI.h"

REGISTER_COMPONENT(DictionaryCellUI);

void DictionaryCellUI::Bind(Binder& bind) {
    BIND_FIELD(_portrait);
    BIND_FIELD(_name);
    BIND_FIELD(_noReady);
    BIND_HANDLER(OnClickedCellIcon);
}

void DictionaryCellUI::Initialize(const HeroData& data) {
    _data = &data;
    _portrait->Show(data);
    _name->SetText(StringManager::GetString(data._id));
    _noReady->SetActive(HeroInfoUI::IsMissing(data));
}

void DictionaryCellUI::OnClickedCellIcon() {
    // Both templates carry the same component, so one Initialize call serves either page.
    PopupManager::Popup<HeroInfoUI>(_data->IsSpecial() ? "UI/SpecialHeroInfoUI" : "UI/NormalHeroInfoUI")
        ->Initialize(*_data);
}
