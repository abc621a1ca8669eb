/*
 * Runs the merge cut-scene: it loads the stage, shows the stage's texture as a film, and lets the
 * stage's three callbacks bring in the aura, the finished hero and the hint. Close does nothing
 * until _endAni is set, which guards the way out.
 */
#include "screens/main/reveal/MergeAniUI.h"

#include "battle/stage/PlayScene.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Strings.h"
#include "platform/template/Binder.h"
#include "screens/main/preview/MergeAnimation.h"
#include "screens/main/reveal/RevealView.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(MergeAniUI);

void MergeAniUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_view);
}

MergeAniUI& MergeAniUI::Open() {
    const std::vector<MergeAniUI*> open = Object::FindAllShown<MergeAniUI>();
    return open.empty() ? *PopupManager::Popup<MergeAniUI>("UI/MergeAniUI", true) : *open.front();
}

void MergeAniUI::Initialize(std::string_view id1, std::string_view id2, std::string_view result) {
    const HeroData* hero = DataManager::GetHeroData(result);
    Object* root = PlayScene::GetMergeRoot();
    // Without hero data or a merge root there is no film to wait for, so Close works at once.
    _endAni = !hero || !root;
    if (_endAni) return;

    // The suffix counts from MAX_NORMAL_LEVEL: one level above it gives MergeAniEffect_1.
    _view->Prepare(*hero, "MergeAniEffect_" + std::to_string(hero->_level - HeroData::MAX_NORMAL_LEVEL));
    for (const char* part : {"result", "get", "Aura"}) _view->ShowEffect(part, false);

    auto& stage = *_ani.Load("Object/Hero/Event/", "MergeAnim", *root)->Get<MergeAnimation>();
    stage.Initialize(
        id1, id2, result, [this] { _view->ShowEffect("Aura", true); }, [this] { ShowResult(); },
        [this] { End(); });
    _view->ShowFilm(stage.GetTexture());

    // Counts the parents whose id contains "special", giving 0, 1 or 2: one such parent picks the
    // text get_parts_1.
    const int golden = int{Contains(id1, "special")} + int{Contains(id2, "special")};
    PopupManager::SimpleRewardPopup(StringManager::GetString("get_parts_" + std::to_string(golden)), true);
}

void MergeAniUI::ShowResult() {
    _view->ShowHero();
    _view->ShowEffect("result", true);
    _view->ShowEffect("get", true);
}

void MergeAniUI::End() {
    _endAni = true;
    _view->ShowHint();
}

void MergeAniUI::Close() {
    // Clearing the flag makes a second Close do nothing, so CallScoutHero runs once.
    if (!std::exchange(_endAni, false)) return;
    UserManager::CallScoutHero();
    PopupBase::Close();
}
