/*
 * Reads and changes the currency balances held by the backend, calls its functions, and asks for
 * the catalogue and the minimum version. Balances are not worked out here: the figures returned
 * for coins and gems are copied into UserManager before the caller is told. ChangeMoney and
 * CallFunction hold the shared steps, and the public methods supply the currency or parameters.
 * Only GetCatalogItems and GetMinVersion answer a request that is given up.
 */
#include <nlohmann/json.hpp>

#include "core/Util.h"
#include "platform/base/Log.h"
#include "state/UserManager.h"
#include "state/server/Request.h"

namespace {

using nlohmann::json;

constexpr const char* COINS = "CO";
constexpr const char* GEMS = "GE";
constexpr const char* RESEARCH = "RE";
constexpr const char* MIN_VERSION = "min_ver";

const char* CurrencyOf(MONEY_TYPE type) {
    // Everything but COIN maps to gems, so a further MONEY_TYPE needs its own case here.
    return type == MONEY_TYPE::COIN ? COINS : GEMS;
}

void ChangeMoney(decltype(&Backend::AddCurrency) change, MONEY_TYPE type, int count,
                 ServerCallback callback) {
    Request<int>{
        .send = [=](auto reply) { (Backend::Get().*change)(CurrencyOf(type), count, reply); },
        .success =
            [=](int balance) {
                // The backend's balance replaces the local one: with 100 held and 50 added, an
                // answer of 170 is stored as 170.
                UserManager::SetMoney(type, balance);
                Answer(callback);
            },
    }
        .Send();
}

void ApplyFunctionResult(const Backend::FunctionResult& answer, const std::vector<MONEY_TYPE>& balances) {
    for (const std::string& line : answer.logs) Log::Info("Script log : {}", line);
    if (answer.fault) {
        Log::Info("Error : {}", answer.fault->message);
        Log::Info("Error stack : {}", answer.fault->stackTrace);
        // The request itself succeeded, so CallFunction still answers its callback after a fault;
        // only the balances stay untouched.
        return;
    }
    Log::Info("{}", answer.result);
    // Parsing without exceptions yields a discarded value for text that is not JSON; find then
    // returns end, and no balance changes.
    const json result = json::parse(answer.result, nullptr, false);
    for (const MONEY_TYPE type : balances) {
        const auto balance = result.find(CurrencyOf(type));
        // A missing, fractional or quoted balance is skipped, and the stored one stays.
        if (balance != result.end() && balance->is_number_integer())
            UserManager::SetMoney(type, balance->get<int>());
    }
}

// `balances` are the ones that the function's result speaks for.
void CallFunction(const std::string& name, const json& parameter, const std::vector<MONEY_TYPE>& balances,
                  ServerCallback callback) {
    Request<Backend::FunctionResult>{
        .send = [name,
                 text = parameter.dump()](auto reply) { Backend::Get().CallFunction(name, text, reply); },
        .success =
            [=](const Backend::FunctionResult& answer) {
                // The lambda holds its own copy of balances, since the caller's temporary vector
                // may be gone when the answer comes.
                ApplyFunctionResult(answer, balances);
                Answer(callback);
            },
    }
        .Send();
}

}  // namespace

void ServerManager::GetInventory(ServerCallback callback) {
    Request<Backend::Balances>{
        .send = [](auto reply) { Backend::Get().GetBalances(reply); },
        .success =
            [=](const Backend::Balances& balances) {
                LoadCurrency(balances);
                Answer(callback);
            },
    }
        .Send();
}

void ServerManager::GetCurrency(ServerCallback callback) {
    GetInventory(std::move(callback));
}

void ServerManager::LoadCurrency(const Backend::Balances& balances) {
    for (const MONEY_TYPE type : {MONEY_TYPE::COIN, MONEY_TYPE::GEM}) {
        const auto balance = balances.find(CurrencyOf(type));
        if (balance != balances.end()) UserManager::SetMoney(type, balance->second);
    }
}

void ServerManager::AddMoney(MONEY_TYPE type, int count, ServerCallback callback) {
    ChangeMoney(&Backend::AddCurrency, type, count, std::move(callback));
}

void ServerManager::UseMoney(MONEY_TYPE type, int count, ServerCallback callback) {
    ChangeMoney(&Backend::SubtractCurrency, type, count, std::move(callback));
}

void ServerManager::UseResearch(ServerCallback callback) {
    Request<int>{
        .send = [](auto reply) { Backend::Get().SubtractCurrency(RESEARCH, 1, reply); },
        .success = [=](int) { Answer(callback); },
    }
        .Send();
}

void ServerManager::BuyItem(int coin, int gem, std::map<std::string, int> items, ServerCallback callback) {
    // A zero price is left out: 300 coins, 0 gems and one "sword" send {"CO":300,"sword":1}.
    if (coin != 0) items[COINS] = coin;
    if (gem != 0) items[GEMS] = gem;
    CallFunction("buyItem", items, {MONEY_TYPE::COIN, MONEY_TYPE::GEM}, std::move(callback));
}

void ServerManager::SetHeroHP(int reward, const std::string& heroID, int minusHP, ServerCallback callback) {
    // Each inner pair starts with a string, so the json library builds an object and not an array.
    CallFunction("setItemData", {{COINS, reward}, {"id", heroID}, {"minus_hp", minusHP}}, {MONEY_TYPE::COIN},
                 std::move(callback));
}

void ServerManager::GetCatalogItems(ServerSuccessCallback callback, const std::string& ver) {
    Request<>{
        .send = [=](auto reply) { Backend::Get().GetCatalog(ver, reply); },
        .success = [=] { Answer(callback, true); },
        .failure = [=] { Answer(callback, false); },
    }
        .Send();
}

void ServerManager::GetMinVersion(ServerSuccessResultCallback callback) {
    Request<Backend::Texts>{
        .send = [](auto reply) { Backend::Get().GetTitleData({MIN_VERSION}, reply); },
        .success =
            [=](const Backend::Texts& data) {
                const auto version = data.find(MIN_VERSION);
                // A missing entry is a success with 0; a request given up also gives 0, so the
                // flag tells them apart.
                Answer(callback, true, version == data.end() ? 0 : Util::VersionToInt(version->second));
            },
        .failure = [=] { Answer(callback, false, 0); },
    }
        .Send();
}
