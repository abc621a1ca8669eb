/*
 * Plays out the result of a recruitment try or purchase that is already decided and stored.
 * Initialize takes the hero and callback, then hands over to Show, which the retry and buy buttons
 * also use to play a new outcome in the same popup. The _complete flag ties the sequence to Close:
 * it is down while the suspense lasts, so neither a touch nor a close gets through.
 */
#include "screens/main/scout/ScoutAniUI.h"

#include "core/Util.h"
#include "core/data/DataManager.h"
#include "platform/scene/Handle.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/main/reveal/RevealView.h"
#include "screens/main/scout/ScoutOffer.h"

REGISTER_COMPONENT(ScoutAniUI);

void ScoutAniUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_view);
    BIND_FIELD(_load);
    BIND_FIELD(_failObj);
    BIND_FIELD(_adBtn);
    BIND_FIELD(_freeBtn);
    BIND_FIELD(_free);
    BIND_FIELD(_gem);
    BIND_HANDLER(OnClickedFree);
    BIND_HANDLER(OnClickedBuy);
    BIND_HANDLER(OnTouched);
}

void ScoutAniUI::Initialize(int index, const std::string& id, bool success, float waitTimer,
                            CloseCallback callback) {
    _index = index;
    _data = DataManager::GetHeroData(id);
    _callback = std::move(callback);
    Show(success, waitTimer);
}

void ScoutAniUI::Show(bool success, float wait) {
    // A sequence still waiting from an earlier outcome would otherwise wake up and show its result
    // over the new one.
    StopSequences();
    Run(ShowOutcome(success, wait));
}

Sequence ScoutAniUI::ShowOutcome(bool success, float wait) {
    _complete = false;
    _view->Prepare(*_data, "ScoutAniEffect");
    _view->ShowEffect("get_normal", false);
    _view->ShowEffect("get_special", false);
    _view->ShowFilm(nullptr);
    _failObj->SetActive(false);
    _load->SetActive(true);
    co_yield Seconds{wait};

    _load->SetActive(false);
    _failObj->SetActive(!success);
    if (success) {
        _view->Celebrate();
        _view->ShowHint();
    } else {
        _view->ShowModel();
        _gem->SetText(Util::IntToCommaString(_data->_scoutValue));
        ScoutOffer(_index).ShowTries(*_freeBtn, *_free, *_adBtn);
    }
    _complete = true;
}

void ScoutAniUI::OnClickedFree() {
    // A retry's chance is never doubled.
    ScoutOffer(_index).RequestTry([self = Handle(this)](bool) {
        // The try is spent only if the popup is still on show when it is granted.
        if (self.GetShown()) self->Show(ScoutOffer(self->_index).Try(false), TRY_WAIT);
    });
}

void ScoutAniUI::OnClickedBuy() {
    ScoutOffer(_index).RequestPurchase([this] { Show(true, 0); });
}

void ScoutAniUI::OnTouched() {
    if (!_failObj->IsActiveSelf()) Close();
}

void ScoutAniUI::Close() {
    // Lowering the flag here makes a second Close do nothing, so the callback runs once.
    if (!std::exchange(_complete, false)) return;
    PopupBase::Close();
    if (const CloseCallback callback = std::exchange(_callback, {})) callback();
}
