#include <utility>

#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "state/StateHooks.h"
#include "state/player/PlayerState.h"
#include "state/player/Rules.h"
#include "state/save/Section.h"

namespace {

constexpr int STARTING_HEROES = 2;
constexpr float START_HALF_WIDTH = 4;
constexpr float START_HALF_DEPTH = 2;

struct Staging {
    // The texts on their way in or out. A backend save sends them all, keys that we do not know included.
    SaveSections _saveDic;
    // Memory holds a real player, who may be saved.
    bool _loaded = false;
    // The "play" text has been put on the battlefield, which is the truth from then on.
    bool _fieldRestored = false;
    // The last write of the local file failed, so what is staged is newer than the file.
    bool _fileIsBehind = false;
} staging;

// The player hears of a disk that refuses the saves once a run, not at every save.
bool toldUnsaved = false;

std::string TextOf(const SaveSections& sections, const std::string& name) {
    const auto found = sections.find(name);
    return found == sections.end() ? "" : found->second;
}

void Stage(const SaveSections& sections) {
    for (const auto& [name, text] : sections) staging._saveDic[name] = text;
}

// One value of a copy's "default" section.
template <class T>
T Peek(const SaveSections& copy, const std::string& key) {
    T value{};
    SectionReader(TextOf(copy, "default")).Field(key, value);
    return value;
}

SaveSections SectionsWithoutPlay() {
    return {{"default", UserManager::SaveDefault()}, {"hero", UserManager::SaveHero()},
            {"forge", UserManager::SaveForge()},     {"energy", UserManager::SaveEnergyDrink()},
            {"shop", UserManager::SaveShop()},       {"barrier", UserManager::SaveBarrier()},
            {"scout", UserManager::SaveScout()},     {"mail", UserManager::SaveMail()}};
}

}  // namespace

bool UserManager::HasPlayer() {
    return staging._loaded;
}

void UserManager::TellUnsaved() {
    if (std::exchange(toldUnsaved, true)) return;
    PopupManager::OKPopup("storage_error");
}

void UserManager::Save() {
    // The mark stays out of the local file, where it would turn away the next account on this device.
    if (!staging._loaded || GetUnregister()) return;

    _state._disconnectTime = rules::FetchedServerTime();
    _state._saveTime = rules::Now();
    Stage(GetSections());
    staging._fileIsBehind = !SaveFile::Write(staging._saveDic);
    if (staging._fileIsBehind) {
        Log::Error("The save file could not be written");
        TellUnsaved();
    } else {
        Log::Info("Local Save");
    }
}

void UserManager::SaveServer(SaveCallback callback, SaveCallback refused) {
    if (!staging._loaded) {
        if (callback) callback();
        return;
    }

    PopupManager::EnableLoadingUI();
    _state._saveTime = rules::Now();
    Stage(GetSections());
    if (GetUnregister()) staging._loaded = false;
    const auto saved = [callback = std::move(callback)] {
        PopupManager::DisableLoadingUI();
        Log::Info("Server Save");
        if (callback) callback();
    };
    ServerManager::SaveData(staging._saveDic, saved, std::move(refused));
}

void UserManager::Initialize(InitCallback callback) {
    ServerManager::LoadTime(true, [callback = std::move(callback)] { Load(callback); });
}

void UserManager::Load(InitCallback callback) {
    staging._loaded = false;
    const auto apply = [callback = std::move(callback)] {
        if (Load() && callback) callback();
    };

    // A deletion is final, however new a copy that is left on some device may be.
    if (Peek<bool>(staging._saveDic, "unregister")) return apply();

    const SaveSections local = SaveFile::Read();
    if (local.empty()) SaveFile::SetAside();
    Stage(local);
    ServerManager::LoadSaveTimeData([local, apply](int64_t serverTime) {
        const auto localTime = Peek<int64_t>(local, "saveTime");
        Log::Info("Local Save : {}   Server Save : {}", localTime, serverTime);
        if (localTime >= serverTime) {
            Log::Info("Local Load Complete");
            return apply();
        }

        ServerManager::LoadData([local, apply] {
            // An older section is still better than a damaged one.
            for (const auto& [name, text] : local) {
                if (!SectionReader(staging._saveDic[name])) staging._saveDic[name] = text;
            }
            Log::Info("Server Load Complete");
            apply();
        });
    });
}

bool UserManager::Load() {
    staging._loaded = false;
    staging._fieldRestored = false;

    // Without its tables the game would take the player's heroes for unknown ones, and save them away.
    if (const auto& skipped = DataManager::GetSkippedTables(); !skipped.empty()) {
        ShowFatalMessage(StringManager::Format("data_damaged", skipped.front()));
        return false;
    }

    // A section that is missing or damaged keeps these defaults.
    ResetState();
    const auto staged = [](const char* name) { return TextOf(staging._saveDic, name); };
    LoadForge(staged("forge"));  // First, because the offline progress in "default" depends on it.
    LoadDefault(staged("default"));
    if (GetUnregister()) return false;
    LoadHero(staged("hero"));
    LoadEnergyDrink(staged("energy"));
    LoadShop(staged("shop"));
    LoadBarrier(staged("barrier"));
    LoadScout(staged("scout"));
    LoadMail(staged("mail"));

    staging._loaded = true;
    return true;
}

void UserManager::LoadServer(ServerCallback callback) {
    PopupManager::EnableLoadingUI();
    ServerManager::LoadData([callback = std::move(callback)] {
        PopupManager::DisableLoadingUI();
        Log::Info("Server Load Complete");
        if (Load() && callback) callback();
    });
}

void UserManager::LoadPlay() {
    staging._fieldRestored = false;
    if (staging._fileIsBehind) return;

    const SaveSections local = SaveFile::Read();
    if (local.contains("play")) SetSaveDic("play", local.at("play"));
}

void UserManager::HeroLoading() {
    if (GetUnregister()) return;

    staging._fieldRestored = false;
    StateHooks::Get().ReleaseFieldHeroes();
    if (!LoadPlayHero(TextOf(staging._saveDic, "play"))) {
        for (int i = 0; i < STARTING_HEROES; ++i) {
            const float x = Random::Float(-START_HALF_WIDTH, START_HALF_WIDTH);
            const float z = Random::Float(-START_HALF_DEPTH, START_HALF_DEPTH);
            StateHooks::Get().CreateNormalHero(1, {x, 0, z});
        }
    }
    staging._fieldRestored = true;
    SaveServer();
}

void UserManager::Clear() {
    staging = {};
    ResetState();
}

void UserManager::SetSaveDic(const std::string& key, std::string value) {
    staging._saveDic[key] = std::move(value);
}

SaveSections UserManager::GetSections() {
    SaveSections sections = SectionsWithoutPlay();
    if (staging._fieldRestored && StateHooks::Get().IsPlayFieldStanding()) {
        sections["play"] = SavePlayHero();
    } else if (staging._saveDic.contains("play")) {
        sections["play"] = staging._saveDic.at("play");
    }
    return sections;
}

SaveSections UserManager::GetNewPlayerSections() {
    PlayerState player = std::exchange(_state, {});
    ResetState();
    SaveSections sections = SectionsWithoutPlay();
    _state = std::move(player);
    return sections;
}

void UserManager::ResetState() {
    _state._roster = {};
    _state._offlineReward = {};
    InitForge();
    InitDefault();
    InitEnergyDrink();
    InitShop();
    InitBarrier();
    InitMail();
}

void UserManager::ShowFatalMessage(const std::string& message) {
    PopupManager::OKPopup(message, [](bool) { Engine::Quit(); });
}
