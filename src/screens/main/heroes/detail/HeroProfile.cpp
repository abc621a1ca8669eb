/*
 * Fills the head of the screen with one hero's model, icons and texts. Show takes it all from the
 * HeroData, joining strings into sprite names and text keys, while ToggleInfo separately flips the
 * info panel.
 */
#include "screens/main/heroes/detail/HeroProfile.h"

#include "core/data/DataManager.h"
#include "core/resources/ResourceManager.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/heroes/HeroText.h"
#include "screens/main/preview/Preview.h"

REGISTER_COMPONENT(HeroProfile);

void HeroProfile::Bind(Binder& bind) {
    BIND_FIELD(_preview);
    BIND_FIELD(_glow);
    BIND_FIELD(_attributeImg);
    BIND_FIELD(_attTypeImg);
    BIND_FIELD(_nameTxt);
    BIND_FIELD(_attributeTxt);
    BIND_FIELD(_attTypeTxt);
    BIND_FIELD(_infoTxt);
    BIND_FIELD(_infoPanel);
}

void HeroProfile::Show(const HeroData& hero) {
    Preview::ChangeModel(hero, Preview::MAIN_SLOT);
    // Must name the same slot as ChangeModel, or the picture would show another model.
    _preview->SetTexture(Preview::GetTexture(Preview::MAIN_SLOT));
    _glow->SetColor(ResourceManager::GradeColor(hero._level));

    const std::string element = LowerEnumName(hero._attribute);
    _attributeImg->SetSprite("Image/Icon/attribute_" + element + "2");
    _attributeTxt->SetText(StringManager::GetString(element));
    // The enum's number picks the picture: value 2 loads icon_type2, so renumbering the enum
    // changes the icons.
    _attTypeImg->SetSprite("Image/Icon/icon_type" + std::to_string(static_cast<int>(hero._type)));
    _attTypeTxt->SetText(HeroText::Role(hero));
    _nameTxt->SetText(HeroText::Title(hero));
    _infoTxt->SetText(StringManager::GetString(hero._id + "_info"));
}

void HeroProfile::ToggleInfo() {
    // Show leaves the panel alone, so it stays open or shut when another hero is shown.
    _infoPanel->SetActive(!_infoPanel->IsActiveSelf());
}
