#include "screens/economy/boss/BossScrollUI.h"

#include "platform/template/Binder.h"
#include "platform/ui/widgets/ScrollView.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(BossScrollUI);

namespace {

constexpr int LEVELS = 25;

}  // namespace

void BossScrollUI::Bind(Binder& bind) {
    BIND_VALUE(_type);
    BIND_FIELD(_root);
}

void BossScrollUI::OnShow() {
    Clear();
    for (int level = 1; level <= LEVELS; ++level) _cells.Add(_root->Owner()).Initialize(_type, level);

    // It opens on the levels that matter: from the best that can be cleared at once to the next to be won.
    const int first = std::clamp(UserManager::GetBossStage(_type) - BossCellUI::INSTANT_LEAD, 1, LEVELS);
    _root->ScrollTo(*_cells.All()[first - 1]->Owner().Get<Widget>());
}

void BossScrollUI::ResetHand() {
    if (!_cells.IsEmpty()) _cells.All().front()->ResetHand();
}
