/*
 * Fills the labels that different hero rows share and leaves the portrait to the subclass. The
 * level belongs to the kind and is looked up in HeroGrowth, while the power depends on the star
 * that the subclass passes in.
 */
#include "screens/main/heroes/HeroRow.h"

#include "core/data/UnitRecords.h"
#include "core/text/StringManager.h"
#include "core/widgets/HeroPortrait.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroGrowth.h"
#include "screens/main/heroes/HeroText.h"

void HeroRow::Bind(Binder& bind) {
    BIND_FIELD(_portrait);
    BIND_FIELD(_name);
    BIND_FIELD(_type);
    BIND_FIELD(_lv);
    BIND_FIELD(_power);
}

void HeroRow::ShowNameAndRole(const HeroData& data) {
    _name->SetText(StringManager::GetString(data._id));
    _type->SetText(HeroText::Role(data));
}

void HeroRow::ShowLevelAndPower(const HeroData& data, int star) {
    _lv->SetText(HeroText::Level(HeroGrowth::Level(data)));
    _power->SetText(HeroText::Power(data, star));
}
