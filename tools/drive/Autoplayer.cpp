/*
 * Plays the game by pressing controls that are named by their handlers, with the game's state
 * deciding what to press. A turn begins at the bare field, creates and merges heroes, then follows
 * the tutorial, runs errands that are due and returns to the start when progress has stopped.
 * Everything rests on Tap: Open adds the way through the menu, and Buy closes the box that may
 * follow. Errands leave popups behind them, so they end with GoHome or are followed by something
 * that goes home first. All times are in the game's seconds, which pass while the finger or a Run
 * call steps the game.
 */
#include "drive/Autoplayer.h"

#include "battle/ObjectManager.h"
#include "battle/PlayManager.h"
#include "battle/stage/PlayScene.h"
#include "battle/units/Hero.h"
#include "core/data/DataManager.h"
#include "core/popups/PopupManager.h"
#include "drive/Script.h"
#include "platform/ui/Widget.h"
#include "state/UserManager.h"

namespace drive {
namespace {

constexpr float REACTION_SECONDS = 0.35f;
constexpr double SECONDS_BETWEEN_ERRANDS = 300;
constexpr double PATIENCE_SECONDS = 300;
constexpr int MOST_PURCHASES_A_VISIT = 60;
constexpr size_t HEROES_WORTH_LEVELLING = 5;

// The list ends with the topmost popup. With none open the answer is false.
bool IsOnTop(std::string_view popup) {
    const std::vector<Object*> popups = PopupManager::GetOpenPopups();
    return !popups.empty() && popups.back()->TemplatePath() == popup;
}

// The hand is looked for under the control's parent, beside the control itself, and one that is
// inactive does not count.
bool HasHand(const WidgetReport& control) {
    const Object* hand = control.widget->Owner().Parent()->Find("Hand");
    return hand && hand->IsActive();
}

// Keeps just the digits, so "1,250" is 1250. A text without digits gets the highest price there
// is, which makes it the last choice.
int64_t Price(const WidgetReport& control) {
    std::string digits = control.text;
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return ParseNumber<int64_t>(digits).value_or(std::numeric_limits<int64_t>::max());
}

// Two heroes that can be merged. Not always the same two, since one may be hidden behind another.
std::pair<const Hero*, const Hero*> FindTwins(RandomStream& random) {
    // Each pair is entered both ways round, so three heroes of one level give six entries and
    // either of two may be the one that is dragged.
    std::vector<std::pair<const Hero*, const Hero*>> twins;
    // A hand takes neither a hero that is still on its way nor one that it cannot see yet.
    for (const Hero* hero : ObjectManager::GetNormalHeroList()) {
        // A hero at exactly MAX_NORMAL_LEVEL can still be paired; one above it cannot.
        if (hero->GetLevel() > HeroData::MAX_NORMAL_LEVEL || hero->GetMoveOrigin()) continue;
        for (const Hero* other : ObjectManager::GetNormalHeroList()) {
            if (other != hero && other->GetLevel() == hero->GetLevel() && !other->GetMoveOrigin())
                twins.emplace_back(hero, other);
        }
    }
    // Two null pointers mean that there is no pair, and TendField tests the first. The return also
    // keeps the draw below from an empty range.
    if (twins.empty()) return {};
    return twins[random.Int(0, static_cast<int>(twins.size()))];
}

}  // namespace

// TendField may leave a popup open, hence the second GoHome. Errands depend on reaching
// STAGE_CLEAR and not on the tutorial's end, so both may happen in one turn.
void Autoplayer::TakeTurn() {
    GoHome();
    TendField();
    GoHome();
    if (!UserManager::TutorialComplete()) FollowTutorial();
    if (UserManager::GetCurrentTutorial() >= TUTORIAL_LIST::STAGE_CLEAR && _game.Seconds() >= _nextErrands)
        RunErrands();
    // IsStuck has to stand first, because it also records progress. Behind the other tests it
    // would miss the stages that are reached during the tutorial.
    if (IsStuck() && UserManager::TutorialComplete() && UserManager::AvailableReset()) Return();
}

// Removes one obstacle per round and looks again, until the field stands with no popup over it. It
// throws Failure after 60 game seconds, so callers can rely on being at the field when it returns.
// For the maps, 0 returns choose type 1, 3 choose type 4, and 4 choose type 1 again.
void Autoplayer::GoHome() {
    const double deadline = _game.Seconds() + 60;
    while (_game.Seconds() < deadline) {
        // The maps take turns, so that every element's stones come in.
        if (!PlayManager::GetStageStart() && Tap("PlayScene::StartStageType", _returns % 4 + 1)) continue;
        if (PopupManager::GetCount() == 0 && PlayScene::IsFieldStanding()) return;

        // These three are left by their own buttons. If such a tap fails, the round falls through
        // to Back like for other popups.
        if (IsOnTop("UI/OfflineUI") && Tap("OfflineUI::OnClickedReward(false)")) continue;
        if (IsOnTop("UI/AttendanceUI") && Tap("AttendanceUI::OnClickedReward(false)")) continue;
        if (IsOnTop("UI/TutorialEndUI") && Tap("TutorialEndUI::Close")) continue;
        if (PopupManager::GetCount() > 0) _finger.Back();
        _game.RunFor(REACTION_SECONDS);
    }
    throw Failure("there is no way back to the field");
}

void Autoplayer::TendField() {
    // Creating needs both a free slot and a charge; merging is tried either way, at most once a
    // turn.
    const bool hasRoom = ObjectManager::GetNormalHeroCount() < UserManager::GetMaxNormalSlot();
    if (hasRoom && UserManager::GetRefillCount() > 0) Tap("MainUI::CreateHero");
    if (const auto [hero, twin] = FindTwins(_random); hero) _finger.DragHero(*hero, *twin);
    _game.RunFor(REACTION_SECONDS);
    // The merge of a golden hero asks first.
    if (IsOnTop("UI/OkCancelUI")) Tap("OkCancelUI::OnClickOK");
}

void Autoplayer::FollowTutorial() {
    // A reward that can be claimed comes before the step's own work, which then waits for the next
    // turn.
    if (Tap("TutorialUI::GetReward")) return GoHome();
    switch (UserManager::GetCurrentTutorial()) {
        using enum TUTORIAL_LIST;
        case SCOUT_UI_CLICK: return Recruit();
        case FORGE_UPGRADE: return VisitForge();
        case LEVEL_8_UPGRADE:
        case SPECIAL_UPGRADE: return LevelUpHeroes();
        case RESET_STAGE: return Return();
        case DAILY_BOSS_CLEAR: return FightBoss();
        case ENERGY_DRINK_UPGRADE: return LevelUpDrinks();
        default: return;
    }
}

void Autoplayer::RunErrands() {
    // Dashing is for stages below the highest one reached on this map, as after a return.
    const bool isCatchingUp = UserManager::GetStage() < UserManager::GetMaxStage(UserManager::GetStageType());
    if (isCatchingUp && UserManager::GetDashCount() > 0 && Buy("MainUI::OnClickedDashStage")) _game.RunFor(3);
    ClaimRewards();
    VisitForge();
    FortifyBarrier();
    // The editor or the hero screen may still be open after this line; LevelUpHeroes goes home
    // before it does anything.
    if (Open("MenuUI::OnClickedHeroUI") && Tap("HeroUI::OnClickedFixTeam")) FillTeam();
    LevelUpHeroes();
    if (UserManager::TutorialComplete()) {
        Recruit();
        if (UserManager::GetBossCount() > 0) FightBoss();
        LevelUpDrinks();
    }
    // Counted from the end of the errands, so the time they take does not shorten the pause.
    _nextErrands = _game.Seconds() + SECONDS_BETWEEN_ERRANDS;
}

void Autoplayer::ClaimRewards() {
    const auto claimAll = [this](std::string_view handler) {
        // Stops at the first claim that fails. The limit of 60 ends the loop if a button stays
        // pressable.
        for (int claims = 0; claims < MOST_PURCHASES_A_VISIT && Buy(handler);) ++claims;
        GoHome();
    };
    if (Tap("InfoUI::OnClickedLevelUI")) claimAll("LevelUI::GetReward");
    if (Open("MainUI::OnClickedDailyUI")) claimAll("DailyMissionUI::OnClickedReward");
    if (Open("MainUI::OnClickedAchievementUI")) claimAll("AchievementCellUI::GetReward");
}

void Autoplayer::Recruit() {
    if (Open("MainUI::OnClickedScoutUI") && Tap("ScoutUI::OnClickedFree")) _game.RunFor(6);
    GoHome();
}

void Autoplayer::VisitForge() {
    if (!Open("MenuUI::OnClickedForgeUI")) return;
    constexpr std::string_view BUY = "ForgeCellUI::LevelUp(flask)";
    // In the tutorial's step the choice is the cell with the hand, or else the first. Below three
    // special slots just the SPECIAL_SLOT cell is tried, whose place, counted from 1, must match
    // the order of FORGE_TYPE. After that the cheapest cell is bought again and again until one
    // purchase fails.
    if (UserManager::GetCurrentTutorial() == TUTORIAL_LIST::FORGE_UPGRADE) {
        Buy(BUY, Choose(BUY, 1));
    } else if (UserManager::GetMaxSpecialSlot() < 3) {
        // Nothing is worth more than a third special hero, so the flasks are saved for that.
        Buy(BUY, Index(FORGE_TYPE::SPECIAL_SLOT) + 1);
    } else {
        while (Buy(BUY, Choose(BUY, EnumValues<FORGE_TYPE>().size()))) continue;
    }
    GoHome();
}

void Autoplayer::LevelUpHeroes() {
    if (!Open("MenuUI::OnClickedHeroUI")) return;
    constexpr std::string_view BUY = "SpecialHeroCellUI::LevelUp";
    const TUTORIAL_LIST step = UserManager::GetCurrentTutorial();
    // One purchase a visit before STAGE_CLEAR, up to 60 from then on.
    const int most = step < TUTORIAL_LIST::STAGE_CLEAR ? 1 : MOST_PURCHASES_A_VISIT;
    for (int bought = 0; bought < most && Buy(BUY, Choose(BUY, HEROES_WORTH_LEVELLING));) ++bought;
    GoHome();
}

// In an open team editor, whose list begins with the strongest.
void Autoplayer::FillTeam() {
    for (int slot = 0; slot < 8 && Tap("TeamChangeUI::RemoveTeam");) ++slot;
    // Results are ignored: a row that is absent or refused is passed over. Buy is used for its
    // closing of a box that would cover the next row.
    for (int row = 1; row <= 6; ++row) Buy("TeamChangeCellUI::UseHero", row);
    Tap("TeamChangeUI::ConfirmTeam");
}

void Autoplayer::FortifyBarrier() {
    if (!Open("MainUI::OnClickedBarrierUI")) return;
    Tap("BarrierUI::NextBarrier");
    const bool isLast = UserManager::GetBarrierType() == BARRIER_TYPE::TESLA;
    // The tests run from left to right and stop at the first that fails, and then the view goes
    // back one barrier. The Upgrade after this line therefore goes to the new barrier if it was
    // bought and set, and otherwise to the one gone back to.
    if (isLast || !Buy("BarrierUI::Upgrade") || !Tap("BarrierUI::SetBarrier")) Tap("BarrierUI::PrevBarrier");
    Buy("BarrierUI::Upgrade");
    GoHome();
}

void Autoplayer::LevelUpDrinks() {
    if (!Open("MainUI::OnClickedEnergyDrinkUI")) return;
    const std::vector<WidgetReport> cells = Finger::Controls("EnergyDrinkCellUI::OnClickedSelect");
    // Levels one drink a visit. The reports point at live widgets, and a successful tap lets the
    // game run on, so the loop ends after it instead of reading more of them.
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        const Object* arrow = cells[cell].widget->Owner().Find("Ready");
        if (!arrow || !arrow->IsActive() || !Tap("EnergyDrinkCellUI::OnClickedSelect", cell + 1)) continue;
        Buy("EnergyDetailUI::LevelUp");
        break;
    }
    GoHome();
}

void Autoplayer::FightBoss() {
    if (!Open("MainUI::OnClickedBossUI") || !Tap("BossUI::OnClickedScroll")) return GoHome();
    if (Tap("BossUI::OnClickedTeamFix")) FillTeam();
    // The highest level that is open.
    int level = static_cast<int>(Finger::Controls("BossCellUI::OnClickedBossBattle").size());
    while (level > 0 && !Tap("BossCellUI::OnClickedBossBattle", level)) --level;
    // If no level could be pressed, no boss scene comes within 5 seconds and the wait for the
    // result is skipped. A fight gets up to 120 seconds to bring up a popup.
    if (_game.RunUntil(5, PlayManager::GetBossScene)) {
        _game.RunUntil(120, [] { return PopupManager::GetCount() > 0; });
        _game.RunFor(2);
    }
    GoHome();
}

// Does more than answer: a new furthest stage restarts the patience. If stage 12 is reached at
// second 1000 and nothing higher follows, the answer turns true just after second 1300.
bool Autoplayer::IsStuck() {
    if (UserManager::GetStage() > _furthestStage) {
        _furthestStage = UserManager::GetStage();
        _lastAdvance = _game.Seconds();
    }
    return _game.Seconds() - _lastAdvance > PATIENCE_SECONDS;
}

void Autoplayer::Return() {
    if (Open("MainUI::OnClickedReturnStage") && Tap("ResetUI::NormalReturn")) {
        ++_returns;
        _game.RunFor(3);
        // From 0, the next stage seen counts as an advance and restarts the patience; errands
        // become due at once. When the return fails, none of this changes and a later turn tries
        // again.
        _furthestStage = 0;
        _nextErrands = 0;
    }
    GoHome();
}

bool Autoplayer::Tap(std::string_view handler, std::optional<int> number) {
    // Press gives a reason when it fails and nothing when it succeeds, so a value here means
    // false. The reaction time passes only after a success.
    if (_finger.Press(handler, number)) return false;
    _game.RunFor(REACTION_SECONDS);
    return true;
}

bool Autoplayer::Open(std::string_view menuEntry) {
    GoHome();
    if (Tap("MainUI::OnClickedMenuUI") && Tap(menuEntry)) return true;
    // The menu may be open although the entry could not be pressed, so the way is cleared again
    // before giving up.
    GoHome();
    return false;
}

bool Autoplayer::Buy(std::string_view handler, std::optional<int> number) {
    const int popups = PopupManager::GetCount();
    if (!Tap(handler, number)) return false;
    // Read before Back, which would take away the box that tells of the refusal.
    const bool refused = IsOnTop("UI/OkUI");
    if (PopupManager::GetCount() > popups) {
        _finger.Back();
        _game.RunFor(REACTION_SECONDS);
    }
    return !refused;
}

// Gives a place counted from 1, as Press takes it. With no controls at all it still gives 1, which
// Press turns down because 1 exceeds the count of 0. Among equal prices the first wins.
std::optional<int> Autoplayer::Choose(std::string_view handler, size_t among) {
    const std::vector<WidgetReport> controls = Finger::Controls(handler);
    auto choice = std::ranges::find_if(controls, HasHand);
    if (choice == controls.end()) {
        const auto end = controls.begin() + static_cast<int>(std::min(among, controls.size()));
        choice = std::ranges::min_element(controls.begin(), end, {}, Price);
    }
    return static_cast<int>(choice - controls.begin()) + 1;
}

}  // namespace drive
