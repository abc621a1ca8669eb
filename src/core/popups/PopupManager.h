#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Callbacks.h"
#include "core/popups/RewardData.h"
#include "platform/scene/Handle.h"

class Fade;
class SimpleRewardUI;

// Keeps the open screens in drawing order and gives the back key to the top one. It also offers what every
// screen needs now and then: the message boxes, the loading overlay and the reward popups.
//
// A screen closes by going back to its pool, or just by hiding; it leaves the list within a frame.
class PopupManager : public Component {
public:
    static void Initialize();

    // A `top` popup draws above the ordinary ones, even those that open after it. False, with a log line,
    // for a screen that has no canvas to sort.
    static bool Popup(Object& ui, bool top = false);
    // For a screen with a sorting order of its own, which is its place for the back key too.
    static bool PopupAtOrder(Object& ui, int order);
    // Null when there is no such template, or when it cannot be a popup.
    static Object* Popup(std::string_view path, bool top = false);

    template <class Screen>
    static Screen* Popup(std::string_view path, bool top = false) {
        Object* ui = Popup(path, top);
        return ui ? ui->Get<Screen>() : nullptr;
    }

    // `msg` is a text's id, or else the text. The callback gets false for Cancel and for the back key.
    static void OKPopup(std::string_view msg, PopupCallback callback = {});
    static void OKCancelPopup(std::string_view msg, PopupCallback callback = {});

    // The back key; false when nothing here wanted it.
    static bool Back();
    // Counts those that closed in this frame too, so that the closing tap does not reach the field.
    static int GetCount();
    // The popups that still show, from the bottom to the top.
    static std::vector<Object*> GetOpenPopups();
    // Null when no such screen shows.
    template <class Screen>
    static Screen* FindOpen() {
        for (Object* popup : GetOpenPopups()) {
            if (Screen* screen = popup->Get<Screen>()) return screen;
        }
        return nullptr;
    }
    static void ResetAll();
    // Clicks every button of the top popup that lies under a pixel.
    static void TouchEvent(Vec2 pos);

    static void EnableLoadingUI(std::string_view text = {});
    static void DisableLoadingUI();
    static bool IsLoading();

    // To show a reward: `ClearReward`, an `AddReward` for each line, then one of the two popups.
    static void ClearReward();
    static void AddReward(REWARD_LIST reward, int value, ATTRIBUTE_TYPE attribute = ATTRIBUTE_TYPE::NORMAL,
                          std::string id = {}, UPGRADE_TYPE upgrade = UPGRADE_TYPE::POWER);
    static void RewardPopup();
    // The first line only. With no line it answers true at once.
    static void RewardSinglePopup(PopupCallback callback = {});

    // Captions that go away by themselves. They draw above what is open, but are no screens: the back key,
    // the count and the field's touches pass them by. The treasure's shows only over the field.
    static void SimpleRewardPopup(std::string_view str, bool top = false);
    static void TresureRewardPopup(std::string_view str);

    static void FadeIn(FadeFinishCallback callback, bool top = false, float startDelay = 0,
                       float endDelay = 0);
    static void FadeOut(FadeFinishCallback callback, bool top = false, float startDelay = 0,
                        float endDelay = 0);

private:
    static constexpr int FIRST_SORT_INDEX = 1000;

    struct Entry {
        Handle<Object> ui;
        int order = 0;
    };

    void Update() override;

    static int SortingOrder(bool top);
    static Object& MakeOverlay(std::string_view path);
    static SimpleRewardUI& ShowCaption(std::string_view path, bool top);
    static Fade& ShowFade(bool top);

    static inline PopupManager* _instance = nullptr;
    static inline std::vector<Entry> _popupList;
    static inline int _lastSortIndex = FIRST_SORT_INDEX;
    static inline Object* _loadingUI = nullptr;
    static inline Object* _fadeUI = nullptr;
    static inline std::vector<RewardData> _rewardList;
};
