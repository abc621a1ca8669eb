/*
 * Picks fast mode's factor: 3 for the IAP type of timer item, otherwise 2.
 */
#include "battle/PlayManager.h"

#include "state/UserManager.h"

void PlayManager::Initialize() {
    FindOrCreateManager<PlayManager>("PlayManager");
}

float PlayManager::GetFastSpeed() {
    return UserManager::GetTimerItem(TIMER_ITEM::FAST)._currentType == TIMER_ITEM_TYPE::IAP ? 3 : 2;
}
