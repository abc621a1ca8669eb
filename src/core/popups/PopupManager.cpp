/*
 * Keeps a static list of open screens, sorted by drawing order, and a running index that gives
 * each new one its order. Opening a popup loads it from its pool, sorts its canvas and adds an
 * entry; `Update` later drops the entries that no longer show and releases them. Overlays and
 * captions take their order from the same index but stay out of the list.
 */
#include "core/popups/PopupManager.h"

#include "core/CoreHooks.h"
#include "core/popups/Captions.h"
#include "core/popups/Fade.h"
#include "core/popups/GetUI.h"
#include "core/popups/OkCancelUI.h"
#include "core/resources/ResourceManager.h"
#include "platform/base/Log.h"
#include "platform/template/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace {

// With the index at 1000, a top popup gets 11000 and an ordinary one opened next gets 1001, still
// beneath it.
constexpr int TOP_ORDER = 10000;

Canvas& CanvasOf(const Object& ui) {
    return *ui.GetInChildren<Canvas>();
}

const std::string& NameOf(const Object& ui) {
    return ui.TemplatePath().empty() ? ui.Name() : ui.TemplatePath();
}

}  // namespace

void PopupManager::Initialize() {
    // The state is static; the instance is there to receive `Update` and to be the parent of the
    // overlays.
    if (!_instance) _instance = &FindOrCreateManager<PopupManager>("PopupManager");
}

// The stack.

int PopupManager::SortingOrder(bool top) {
    return _lastSortIndex + (top ? TOP_ORDER : 0);
}

bool PopupManager::Popup(Object& ui, bool top) {
    return PopupAtOrder(ui, SortingOrder(top));
}

bool PopupManager::PopupAtOrder(Object& ui, int order) {
    auto* canvas = ui.GetInChildren<Canvas>();
    if (!canvas) {
        Log::Error("{} has no canvas, so it cannot be a popup", NameOf(ui));
        return false;
    }
    ++_lastSortIndex;
    canvas->SetSortingOrder(order);
    // Goes in after entries of equal order, so the list stays ascending and its back is the newest
    // of the highest.
    _popupList.insert(std::ranges::upper_bound(_popupList, order, {}, &Entry::order), {&ui, order});
    return true;
}

Object* PopupManager::Popup(std::string_view path, bool top) {
    Object* ui = ResourceManager::Load(path);
    if (ui && !Popup(*ui, top)) {
        // A screen that was refused has no entry for `Update` to find, so it is returned here.
        ResourceManager::Release(ui);
        return nullptr;
    }
    return ui;
}

void PopupManager::OKPopup(std::string_view msg, PopupCallback callback) {
    Popup<OkCancelUI>("UI/OkUI", true)->Initialize(msg, std::move(callback));
}

void PopupManager::OKCancelPopup(std::string_view msg, PopupCallback callback) {
    Popup<OkCancelUI>("UI/OkCancelUI", true)->Initialize(msg, std::move(callback));
}

bool PopupManager::Back() {
    if (_popupList.empty()) return IsLoading();

    const Entry& top = _popupList.back();
    const Object* ui = top.ui.GetShown();
    // A top entry that closed in this frame still uses up the key, and so does one under the
    // loading overlay. With the overlay at 11001, a popup at 1000 gets nothing, while a top popup
    // opened later at 11002 gets the key.
    if (!ui || (IsLoading() && top.order < CanvasOf(*_loadingUI).SortingOrder())) return true;

    auto* popup = ui->Get<PopupBase>();
    if (popup) popup->Back();
    return popup != nullptr;
}

int PopupManager::GetCount() {
    return static_cast<int>(_popupList.size());
}

std::vector<Object*> PopupManager::GetOpenPopups() {
    std::vector<Object*> open;
    for (const Entry& entry : _popupList) {
        if (Object* ui = entry.ui.GetShown()) open.push_back(ui);
    }
    return open;
}

void PopupManager::Update() {
    const auto isClosed = [](const Entry& entry) { return !entry.ui.GetShown(); };
    while (true) {
        // Searched afresh after each removal, because a release hides the screen and its hooks may
        // change the list. A screen that only hid itself returns to its pool here.
        const auto closed = std::ranges::find_if(_popupList, isClosed);
        if (closed == _popupList.end()) return;
        Object* ui = closed->ui.Get();
        _popupList.erase(closed);
        ResourceManager::Release(ui);
    }
}

void PopupManager::ResetAll() {
    _lastSortIndex = FIRST_SORT_INDEX;
    // The list is emptied first, so hooks that run during a release can open popups without
    // disturbing this loop.
    for (const Entry& entry : std::exchange(_popupList, {})) {
        if (!entry.ui) continue;
        Log::Info("Release UI : {}", entry.ui->Name());
        ResourceManager::Release(entry.ui.Get());
    }
}

void PopupManager::TouchEvent(Vec2 pos) {
    const std::vector<Object*> open = GetOpenPopups();
    if (open.empty()) return;
    for (Button* button : open.back()->GetAllInChildren<Button>()) {
        // Tested just before each click, since an earlier click may have hidden the button.
        if (button->IsShown() && button->ScreenRect().Contains(pos)) button->Click();
    }
}

// The overlays, which belong to no pool and to no scene.

Object& PopupManager::MakeOverlay(std::string_view path) {
    Initialize();
    return Template::Load(path)->InstantiateHidden(&_instance->Owner());
}

void PopupManager::EnableLoadingUI(std::string_view text) {
    if (!_loadingUI) {
        _loadingUI = &MakeOverlay("UI/LoadingUI");
        if (!text.empty()) _loadingUI->GetInChildren<Text>()->SetText(text);
    }
    _loadingUI->SetActive(true);
    // Sorted again at each showing, to lie over what has opened since; the index then moves on, so
    // a later top popup draws above it.
    CanvasOf(*_loadingUI).SetSortingOrder(SortingOrder(true));
    ++_lastSortIndex;
}

void PopupManager::DisableLoadingUI() {
    if (_loadingUI) _loadingUI->SetActive(false);
}

bool PopupManager::IsLoading() {
    return _loadingUI && _loadingUI->IsActive();
}

Fade& PopupManager::ShowFade(bool top) {
    if (!_fadeUI) _fadeUI = &MakeOverlay("UI/Fade");
    // The curtain hides itself after a fade in, so it has to be switched on again before the next
    // fade.
    _fadeUI->SetActive(true);
    CanvasOf(*_fadeUI).SetSortingOrder(SortingOrder(top));
    return *_fadeUI->Get<Fade>();
}

void PopupManager::FadeIn(FadeFinishCallback callback, bool top, float startDelay, float endDelay) {
    ShowFade(top).SetIn(startDelay, endDelay, std::move(callback));
}

void PopupManager::FadeOut(FadeFinishCallback callback, bool top, float startDelay, float endDelay) {
    ShowFade(top).SetOut(startDelay, endDelay, std::move(callback));
}

// Rewards.

void PopupManager::ClearReward() {
    _rewardList.clear();
}

void PopupManager::AddReward(REWARD_LIST reward, int value, ATTRIBUTE_TYPE attribute, std::string id,
                             UPGRADE_TYPE upgrade) {
    _rewardList.push_back({reward, attribute, upgrade, value, std::move(id)});
}

void PopupManager::RewardPopup() {
    // The popup reads the lines during this call and keeps none, so the list may be cleared right
    // after.
    if (!_rewardList.empty()) Popup<GetUI>("UI/GetUI")->Initialize(_rewardList, {});
}

void PopupManager::RewardSinglePopup(PopupCallback callback) {
    if (!_rewardList.empty()) {
        Popup<GetUI>("UI/TutorialRewardUI")->Initialize(_rewardList.front(), std::move(callback));
    } else if (callback) {
        callback(true);
    }
}

SimpleRewardUI& PopupManager::ShowCaption(std::string_view path, bool top) {
    Object& caption = *ResourceManager::Load(path);
    CanvasOf(caption).SetSortingOrder(SortingOrder(top));
    ++_lastSortIndex;
    return *caption.Get<SimpleRewardUI>();
}

void PopupManager::SimpleRewardPopup(std::string_view str, bool top) {
    ShowCaption("UI/SimpleRewardUI", top).Initialize(str);
}

void PopupManager::TresureRewardPopup(std::string_view str) {
    if (CoreHooks::Get().IsFieldInView()) ShowCaption("UI/TresureRewardUI", false).Initialize(str);
}
