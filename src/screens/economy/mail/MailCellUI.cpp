/*
 * Shows one mail and claims its reward. The kind of reward decides both the amount text and the
 * way of paying: random heroes are drawn and revealed, a named hero is queued, and the rest goes
 * through GrantReward. A claim first checks that the mail is still in the player's list, and only
 * a successful one refreshes the new icon and takes the row away.
 */
#include "screens/economy/mail/MailCellUI.h"

#include <algorithm>

#include "battle/stage/PlayScene.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/Rewards.h"
#include "screens/economy/mail/MailUI.h"
#include "screens/main/reveal/MergeResultUI.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(MailCellUI);

namespace {

using enum REWARD_LIST;

bool IsRandomHero(REWARD_LIST kind) {
    return kind == RANDOM_RARE || kind == RANDOM_HERO || kind == RANDOM_LEGEND;
}

std::string AmountText(const MailData& mail) {
    if (IsRandomHero(mail._reward)) return StringManager::GetString("mail_" + LowerEnumName(mail._reward));
    switch (mail._reward) {
        case GOLD:
        case GEM:
        case FLASK:
        case DNA: return Util::IntToCommaString(mail._value);
        case AUTO_PLAY: return Util::TimeToStringHMS(mail._value);
        default: return StringManager::Format("hero_ui_count", Util::IntToCommaString(mail._value));
    }
}

void RevealRandomHeroes(const MailData& mail) {
    // The value is a count here: 3 draws three heroes and opens a popup for each.
    for (int count = 0; count < mail._value; ++count) {
        const HeroData* hero = mail._reward == RANDOM_RARE   ? DataManager::GetRandomRareData()
                               : mail._reward == RANDOM_HERO ? DataManager::GetRandomHeroData()
                                                             : DataManager::GetRandomLegendData();
        PopupManager::Popup<MergeResultUI>("UI/MergeResultUI")->Initialize(hero->_id);
    }
}

// Queuing a hero saves the game, so a hero's mail goes first: a kill must not leave both in the save.
bool Claim(const MailData& mail) {
    // For this kind the value picks the hero. If none is found, the mail goes on to GrantReward
    // below and is kept when that refuses.
    const HeroData* hero = mail._reward == HERO ? DataManager::GetNormalHeroData(mail._value) : nullptr;
    if (IsRandomHero(mail._reward)) {
        UserManager::RemoveMail(mail);
        RevealRandomHeroes(mail);
    } else if (hero) {
        UserManager::RemoveMail(mail);
        UserManager::AddScoutHero(hero);
        AnnounceReward(HERO, 1, hero);
    } else if (UserManager::GrantReward(mail._reward, mail._value)) {
        // Removed only after the grant succeeds, so a refused reward stays in the mailbox.
        UserManager::RemoveMail(mail);
        AnnounceReward(mail._reward, mail._value);
    } else {
        ReportUngrantable("mail", mail._reward, mail._value);
        return false;
    }
    return true;
}

}  // namespace

void MailCellUI::Bind(Binder& bind) {
    BIND_FIELD(_infoTxt);
    BIND_FIELD(_moneyIcon);
    BIND_FIELD(_moneyTxt);
    BIND_HANDLER(GetReward);
}

void MailCellUI::Initialize(const MailData& data) {
    // A copy is needed, as Claim still reads the mail after RemoveMail has taken it off the
    // player's list.
    _data = data;
    _infoTxt->SetText(StringManager::GetString(data._title));
    _moneyIcon->SetSprite(RewardIcon(data._reward));
    _moneyTxt->SetText(AmountText(data));
}

void MailCellUI::GetReward() {
    MailUI* mailbox = Owner().GetInParents<MailUI>();
    if (std::ranges::count(UserManager::GetMail(), _data) == 0 || !Claim(_data)) return;
    PlayScene::ResetNewIcon();
    mailbox->Remove(*this);
    if (IsRandomHero(_data._reward)) mailbox->Close();
}
