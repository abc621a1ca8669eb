#include "battle/PlayManager.h"

void PlayManager::Initialize() {
    FindOrCreateManager<PlayManager>("PlayManager");
}
