/*
 * Draws one prize in a shared icon and text: a drink with its name and stars, or an amount of
 * coins. Each kind sets the size, the font and the star's visibility itself, so a cell that is
 * filled again keeps nothing of its former prize.
 */
#include "screens/economy/boss/BossRewardCellUI.h"

#include "core/Util.h"
#include "core/text/StringManager.h"
#include "platform/render/Font.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(BossRewardCellUI);

namespace {

constexpr Vec2 DRINK_SIZE{52, 70};
constexpr Vec2 COIN_SIZE{81, 87};

}  // namespace

void BossRewardCellUI::Bind(Binder& bind) {
    BIND_FIELD(_icon);
    BIND_FIELD(_txt);
    BIND_FIELD(_star);
}

void BossRewardCellUI::Initialize(MONEY_TYPE type, int coin, RewardEnergyDrink reward) {
    // A drink ignores the coin argument and coins ignore the reward. Other money types leave the
    // cell as it was.
    if (type == MONEY_TYPE::ENERGY) {
        const std::string element = LowerEnumName(reward._attribute);
        _icon->SetSize(DRINK_SIZE);
        _icon->SetSprite("Image/Icon/drug_" + element);
        _txt->SetFont(StringManager::GetFont(false));
        _txt->SetText(StringManager::GetString(element + "_" + LowerEnumName(reward._upgrade) + "_drink"));
        _star->SetSprite("Image/Icon/star_" + std::to_string(reward._star));
        _star->Owner().SetActive(true);
    } else if (type == MONEY_TYPE::COIN) {
        _icon->SetSize(COIN_SIZE);
        _icon->SetSprite("Image/Icon/money_coin");
        _txt->SetFont(Font::Load("Font/SDSwagger"));
        _txt->SetText(Util::IntToCommaString(coin));
        _star->Owner().SetActive(false);
    }
}
