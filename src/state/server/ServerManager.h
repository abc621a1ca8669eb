#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "core/Enums.h"
#include "platform/scene/Component.h"
#include "platform/services/Backend.h"
#include "platform/services/Clock.h"

// The game's only client of the backend: the account, the game clock, the cloud save and the leaderboards.
//
// Requests show no overlay of their own. One that fails goes through ServerErrorPopup, which sends it
// again or gives up. Giving up takes the loading overlay down and answers false where the callback can say
// so; a plain ServerCallback is called on success only.
class ServerManager : public Component {
public:
    static constexpr const char* SAVE_FILE = "user.dat";
    static constexpr int UNRANKED = 999;

    static void Initialize();

    // The account.
    static const std::string& UserID() { return _userID; }
    static const std::string& LoginID() { return _loginID; }
    static LOGIN_TYPE LoginType() { return _loginType; }
    static bool LoadAccount();
    static void SaveAccount();
    // Forgets the account in memory only; the account file stays.
    static void Logout();
    // False, and no callback, when no account is stored.
    static bool AutoLogin(ServerSuccessCallback callback);
    // Makes the account when it is new. A guest's id is drawn here, whatever is passed.
    static void ManualLogin(LOGIN_TYPE type, const std::string& id, ServerSuccessCallback callback);
    // Nothing in the game calls it.
    static void LoginCustom(bool create, ServerSuccessCallback callback);
    // Nothing in the game calls it.
    static void LoginAndroid(bool create, ServerSuccessCallback callback);
    // Nothing in the game calls it.
    static void LoginIOS(bool create, ServerSuccessCallback callback);
    // Nothing in the game calls it.
    static void LoginFacebook(bool create, ServerSuccessCallback callback);
    static void LinkGoogle(const std::string& id, ServerSuccessResultCallback callback);
    static void LinkFacebook(const std::string& facebookID, ServerSuccessResultCallback callback);
    // Nothing in the game calls it.
    static void LinkGameCenter(const std::string& id, ServerSuccessResultCallback callback);
    static void UpdateDisplayName(const std::string& name, ServerSuccessCallback callback);
    static void DeletePlayer(ServerCallback callback);

    // The address of the support site in the display language; empty when there is none.
    static const std::string& SupportPage();
    // Tells the player what went wrong, then has the request sent again (true) or given up (false). A disk
    // that refuses the backend's database stops the start, but once the player is loaded it is told only
    // once and the request is given up, so that the game goes on.
    static void ServerErrorPopup(const BackendError& error, PopupCallback retry);

    // The game clock: the last server time, in whole seconds since 0001-01-01 or as a UTC date. With
    // `addDeviceTime` it runs on with the device for up to three minutes after that fetch.
    static int64_t GetNetworkTime(bool addDeviceTime);
    static std::chrono::sys_seconds GetNetworkDateTime(bool addDeviceTime);
    static int64_t ToGameTime(std::chrono::sys_seconds date);
    static void LoadTime(bool errorCheck, ServerCallback callback);

    // The cloud save.
    // `refused` is called instead when the backend turns the save down for good.
    static void SaveData(const std::map<std::string, std::string>& data, ServerCallback callback,
                         ServerCallback refused = {});
    static void LoadData(ServerCallback callback);
    static void LoadSaveTimeData(LoadTimeCallback callback);

    // Leaderboards. These never show a popup.
    static void SetRankStage(const std::string& name, int stage);
    static void RequestLeaderboard(const std::string& name, ServerSuccessCallback callback);
    static void RequestFindLeaderboard(const std::string& name, ServerSuccessCallback callback);
    static const std::vector<RankEntry>& GetLeaderBoard() { return _leaderBoard; }
    static int GetMyRank() { return _myRank; }

    // The backend's own balances and catalogue.
    static void GetInventory(ServerCallback callback);
    // Nothing in the game calls it.
    static void GetCurrency(ServerCallback callback);
    static void LoadCurrency(const Backend::Balances& balances);
    // Nothing in the game calls it.
    static void AddMoney(MONEY_TYPE type, int count, ServerCallback callback);
    // Nothing in the game calls it.
    static void UseMoney(MONEY_TYPE type, int count, ServerCallback callback);
    // Nothing in the game calls it.
    static void UseResearch(ServerCallback callback);
    // Nothing in the game calls it.
    static void BuyItem(int coin, int gem, std::map<std::string, int> items, ServerCallback callback);
    // Nothing in the game calls it.
    static void SetHeroHP(int reward, const std::string& heroID, int minusHP, ServerCallback callback);
    // Nothing in the game calls it.
    static void GetCatalogItems(ServerSuccessCallback callback, const std::string& ver);
    // Nothing in the game calls it.
    static void GetMinVersion(ServerSuccessResultCallback callback);

private:
    void Update() override;
    void RefetchBehindOverlay();
    static void SetNetworkTime(std::chrono::sys_seconds time);

    static void Login(LOGIN_TYPE type, bool create, ServerSuccessCallback callback);
    static void OnLogin(const Backend::Account& account);
    static void Link(LOGIN_TYPE type, const std::string& id, ServerSuccessResultCallback callback);

    static inline ServerManager* _instance = nullptr;

    static inline std::string _userID;
    static inline std::string _loginID;
    static inline LOGIN_TYPE _loginType = LOGIN_TYPE::CUSTOM;
    static inline ServerSuccessCallback _loginCallback;

    static inline std::chrono::sys_seconds _networkTime;
    static inline Clock::TimePoint _networkLoadTime;  // What the device said at that moment.
    bool _reloadTimer = false;

    static inline std::vector<RankEntry> _leaderBoard;
    static inline int _myRank = 0;
};
