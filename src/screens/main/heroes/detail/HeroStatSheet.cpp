/*
 * Fills one set of stat texts from either of two sources. Show asks PlayManager for the hero's
 * figures at a given star, while ShowBase reads the Stats stored in HeroData and works out the
 * damage rate itself. StatFigure turns shares into points before they are written as percentages.
 */
#include "screens/main/heroes/detail/HeroStatSheet.h"

#include "battle/PlayManager.h"
#include "core/Util.h"
#include "core/data/DataManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/common/StatFigure.h"

REGISTER_COMPONENT(HeroStatSheet);

namespace {

std::string Whole(float value) {
    // Saturate makes the conversion, since in C++ a plain cast of a float too large for the
    // integer type is undefined.
    return Util::IntToCommaString(Saturate(value));
}

std::string Percent(STATS stat, float value) {
    return StatFigure::Percent(StatFigure::Points(stat, value));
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
    _cpValue->SetText(Percent(STATS::CRITICAL, PlayManager::HeroCritical(&hero, star)));
    _cdValue->SetText(Percent(STATS::CRITICAL_DAMAGE, PlayManager::HeroCriticalDamage(&hero, star)));
    _admgValue->SetText(Percent(STATS::ATTRIBUTE_DAMAGE, PlayManager::HeroAttributeDamage(&hero, star)));
    // A template may leave this row out; it is then skipped.
    if (_ignoreDefenceValue) {
        _ignoreDefenceValue->SetText(
            Percent(STATS::IGNORE_DEFENCE, PlayManager::HeroIgnoreDefence(&hero, star)));
    }
}

void HeroStatSheet::ShowBase(const HeroData& hero) {
    const Stats& stats = hero._stats;
    const auto rounded = [&](STATS stat) { return Util::IntToCommaString(stats.GetIntValue(stat)); };
    const auto share = [&](STATS stat) {
        // Under the default rounding mode nearbyint sends halves to the even number: 12.5 points
        // give 12% and 13.5 give 14%.
        return Whole(std::nearbyint(StatFigure::Points(stat, stats.GetFloatValue(stat)))) + "%";
    };
    // Power divided by reload: a power of 30 with a reload of 1.5 shows 20.
    _defaultDPSValue->SetText(Whole(stats.GetFloatValue(STATS::POWER) / stats.GetFloatValue(STATS::RELOAD)));
    _hpValue->SetText(rounded(STATS::HP));
    _defValue->SetText(rounded(STATS::DEFENCE));
    _cpValue->SetText(share(STATS::CRITICAL));
    _cdValue->SetText(share(STATS::CRITICAL_DAMAGE));
    _admgValue->SetText(share(STATS::ATTRIBUTE_DAMAGE));
    // A kind that is not special gets a fixed text here instead of a percentage.
    _ignoreDefenceValue->SetText(hero.IsSpecial() ? share(STATS::IGNORE_DEFENCE)
                                                  : StringManager::GetString("hero_info_stat_null"));
}
