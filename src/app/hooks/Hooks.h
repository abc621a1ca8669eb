#pragma once

// A layer reaches those above it only through its hook interface. Each is implemented in one file here.

void InstallCoreHooks();
void InstallStateHooks();
void InstallBattleHooks();

inline void InstallHooks() {
    InstallCoreHooks();
    InstallStateHooks();
    InstallBattleHooks();
}
