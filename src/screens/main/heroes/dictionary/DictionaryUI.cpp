/*
 * Fills the catalogue with one cell for each entry in the hero data.
 */
#include "screens/main/heroes/dictionary/DictionaryUI.h"

#include "core/data/DataManager.h"
#include "platform/template/Binder.h"
#include "screens/main/heroes/dictionary/DictionaryCellUI.h"

REGISTER_COMPONENT(DictionaryUI);

void DictionaryUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_root);
}

void DictionaryUI::Initialize() {
    // Without this, a second call would append the list to the cells already there.
    Clear();
    for (const HeroData* hero : DataManager::GetHeroData()) _cells.Add(*_root).Initialize(*hero);
}

void DictionaryUI::Clear() {
    _cells.Clear();
}
