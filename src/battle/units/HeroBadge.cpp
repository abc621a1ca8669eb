/*
 * Dresses the badge from a hero's record and star: the slot gets the grade's colour and a width,
 * then either the level text or the star picture is shown and the other hidden.
 */
#include "battle/units/HeroBadge.h"

#include "core/data/UnitRecords.h"
#include "core/resources/ResourceManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace {

constexpr float HEIGHT = 60;
constexpr float LEVEL_WIDTH = 90;
constexpr float WIDTH_PER_STAR = 20;
constexpr float STAR_PADDING = 10;
// A special hero's first star is its fourth.
constexpr int NORMAL_STARS = 3;

}  // namespace

REGISTER_COMPONENT(HeroBadge);

void HeroBadge::Bind(Binder& bind) {
    BIND_FIELD(_notiSlot);
    BIND_FIELD(_notiTxt);
    BIND_FIELD(_notiStar);
}

void HeroBadge::SetHero(const HeroData& data, int star) {
    const bool special = data.IsSpecial();
    _notiSlot->SetBackground(ResourceManager::GradeColor(data._level));
    // A special hero of star 5 gets 20 * 5 + 10 = 110, while a normal one has 90 whatever its
    // star.
    _notiSlot->SetSize(
        {special ? WIDTH_PER_STAR * static_cast<float>(star) + STAR_PADDING : LEVEL_WIDTH, HEIGHT});
    _notiTxt->SetActive(!special);
    _notiStar->SetActive(special);
    if (special) {
        // Star 4 picks "star_1", star 7 "star_4".
        _notiStar->SetSprite("Image/Icon/star_" + std::to_string(star - NORMAL_STARS));
    } else {
        _notiTxt->SetText(std::to_string(data._level));
    }
}
