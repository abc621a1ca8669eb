/*
 * Fills one shelf cell from a drink's element, stat and star, and on a tap opens the detail popup
 * for that same drink. Initialize must run before ResetHand or a tap, since both read the drink it
 * stores.
 */
#include "screens/economy/energy/EnergyDrinkCellUI.h"

#include "core/popups/PopupManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "platform/ui/widgets/Text.h"
#include "screens/economy/energy/EnergyDetailUI.h"

REGISTER_COMPONENT(EnergyDrinkCellUI);

void EnergyDrinkCellUI::Bind(Binder& bind) {
    BIND_FIELD(_icon);
    BIND_FIELD(_starIcon);
    BIND_FIELD(_level);
    BIND_FIELD(_count);
    BIND_FIELD(_filledImg);
    BIND_FIELD(_upObj);
    BIND_FIELD(_hand);
    BIND_HANDLER(OnClickedSelect);
}

void EnergyDrinkCellUI::Initialize(ATTRIBUTE_TYPE type, UPGRADE_TYPE upgrade, int star) {
    _drink = {type, upgrade, star};
    _drink.Show(*_icon, *_starIcon, *_level, *_count, *_filledImg);
    _upObj->SetActive(_drink.HasEnoughForLevel());
    ResetHand();
}

void EnergyDrinkCellUI::OnClickedSelect() {
    // The hand goes at the tap; ResetHand brings it back if the tutorial still asks for this
    // drink.
    _hand->SetActive(false);
    PopupManager::Popup<EnergyDetailUI>("UI/EnergyDetailUI")
        ->Initialize(_drink._attribute, _drink._upgrade, _drink._star);
}
