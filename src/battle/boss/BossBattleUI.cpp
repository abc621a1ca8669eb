/*
 * Dresses the panel once with the face and name that match the boss's attribute and level, then
 * copies its hit points into the text and the bar on every update. Until Initialize has supplied a
 * boss, updating does nothing.
 */
#include "battle/boss/BossBattleUI.h"

#include "battle/PlayManager.h"
#include "battle/boss/BossZombie.h"
#include "core/Util.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(BossBattleUI);

void BossBattleUI::Bind(Binder& bind) {
    BIND_FIELD(_face);
    BIND_FIELD(_nameTxt);
    BIND_FIELD(_hpTxt);
    BIND_FIELD(_hpBar);
}

void BossBattleUI::Initialize(const BossZombie& boss) {
    _boss = &boss;
    const std::string element = LowerEnumName(PlayManager::GetBossAttribute());
    _face->SetSprite("Image/boss_" + element);
    _nameTxt->SetText(StringManager::Format(element + "_boss_name", PlayManager::GetBossLevel()));
    // Fills in the numbers at once, so the boss must have its stats and health before it is passed
    // in.
    Update();
}

void BossBattleUI::Update() {
    if (!_boss) return;
    _hpTxt->SetText(StringManager::Format("boss_hp_text", Util::IntToCommaString(_boss->GetCurrentHP()),
                                          Util::IntToCommaString(_boss->GetMaxHP())));
    _hpBar->SetValue(_boss->GetHPRate());
}
