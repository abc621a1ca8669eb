#include "screens/main/heroes/detail/HeroStatSheet.h"

#include <fmt/format.h>

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"

REGISTER_COMPONENT(HeroStatSheet);

namespace {

// Critical chance is kept in percent; critical damage, element damage and ignored defence are fractions.
constexpr float FRACTION_TO_PERCENT = 100;

std::string Whole(float value) {
    return Util::IntToCommaString(Saturate(value));
}

std::string Percent(float percent) {
    return fmt::format("{:.2f}%", percent);
}

}  // namespace

void HeroStatSheet::Bind(Binder& bind) {
    BIND_FIELD(_defaultDPSValue);
    BIND_FIELD(_hpValue);
    BIND_FIELD(_defValue);
    BIND_FIELD(_cpValue);
    BIND_FIELD(_cdValue);
    BIND_FIELD(_admgValue);
    BIND_OPTIONAL_FIELD(_ignoreDefenceValue);
}

void HeroStatSheet::Show(const HeroData& hero, int star) {
    _defaultDPSValue->SetText(Whole(PlayManager::HeroDPS(&hero, star)));
    _hpValue->SetText(Whole(PlayManager::HeroHp(&hero, star)));
    _defValue->SetText(Whole(PlayManager::HeroDefence(&hero, star)));
    _cpValue->SetText(Percent(PlayManager::HeroCritical(&hero, star)));
    _cdValue->SetText(Percent(PlayManager::HeroCriticalDamage(&hero, star) * FRACTION_TO_PERCENT));
    _admgValue->SetText(Percent(PlayManager::HeroAttributeDamage(&hero, star) * FRACTION_TO_PERCENT));
    if (_ignoreDefenceValue) {
        _ignoreDefenceValue->SetText(
            Percent(PlayManager::HeroIgnoreDefence(&hero, star) * FRACTION_TO_PERCENT));
    }
}

void HeroStatSheet::ShowBase(const HeroData& hero) {
    const Stats& stats = hero._stats;
    const auto rounded = [&](STATS stat) { return Util::IntToCommaString(stats.GetIntValue(stat)); };
    const auto share = [&](STATS stat) {
        return Whole(std::nearbyint(stats.GetFloatValue(stat) * FRACTION_TO_PERCENT)) + "%";
    };
    _defaultDPSValue->SetText(Whole(stats.GetFloatValue(STATS::POWER) / stats.GetFloatValue(STATS::RELOAD)));
    _hpValue->SetText(rounded(STATS::HP));
    _defValue->SetText(rounded(STATS::DEFENCE));
    _cpValue->SetText(rounded(STATS::CRITICAL) + "%");
    _cdValue->SetText(share(STATS::CRITICAL_DAMAGE));
    _admgValue->SetText(share(STATS::ATTRIBUTE_DAMAGE));
    _ignoreDefenceValue->SetText(hero.IsSpecial() ? share(STATS::IGNORE_DEFENCE)
                                                  : StringManager::GetString("hero_info_stat_null"));
}
