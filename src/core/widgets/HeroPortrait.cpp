/*
 * Fills the template's widgets for one hero or for a vacant slot. Bind must have set the fields
 * first, as they are used unchecked. One portrait may be shown again and again, so each way of
 * showing it sets the frame, picture, element and stars anew.
 */
#include "core/widgets/HeroPortrait.h"

#include "core/data/UnitRecords.h"
#include "core/resources/ResourceManager.h"
#include "platform/template/Binder.h"
#include "platform/template/Theme.h"
#include "platform/ui/widgets/Image.h"

REGISTER_COMPONENT(HeroPortrait);

namespace {

// Special heroes start at four stars, which the player sees as one.
constexpr int NORMAL_STARS = 3;

}  // namespace

void HeroPortrait::Bind(Binder& bind) {
    BIND_FIELD(_slot);
    BIND_FIELD(_icon);
    BIND_FIELD(_star);
    BIND_FIELD(_attribute);
}

void HeroPortrait::Show(const HeroData& hero) {
    Show(hero, hero._star);
}

void HeroPortrait::Show(const HeroData& hero, int star) {
    _slot->SetBackground(ResourceManager::GradeColor(hero._level));
    _icon->SetSprite("Image/Character/" + hero._icon);
    _attribute->SetSprite("Image/Icon/attribute_" + LowerEnumName(hero._attribute));
    // Five stars give star_2, four give star_1, and three or fewer hide the image.
    _star->SetActive(star > NORMAL_STARS);
    if (star > NORMAL_STARS) _star->SetSprite("Image/Icon/star_" + std::to_string(star - NORMAL_STARS));
    SetUnknown(false);
}

void HeroPortrait::ShowEmpty() {
    _slot->SetBackground(Theme::GetColor("vacant"));
    _icon->SetSprite(nullptr);
    _attribute->SetSprite(nullptr);
    _star->SetActive(false);
}

// Tints the picture alone, and must come after Show, which puts back white.
void HeroPortrait::SetUnknown(bool unknown) {
    _icon->SetColor(unknown ? Theme::GetColor("silhouette") : Color::WHITE);
}
