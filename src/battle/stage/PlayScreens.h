#pragma once

class InfoUI;
class MainUI;
class MenuUI;
class TutorialUI;

// The screens that are part of the play scene. The battle only hands them out; what it wants of them goes
// through `BattleHooks`.
struct PlayScreens {
    MainUI* _mainUI = nullptr;
    InfoUI* _infoUI = nullptr;
    MenuUI* _menuUI = nullptr;
    TutorialUI* _tutorialUI = nullptr;
};
