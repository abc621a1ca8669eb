#include <nlohmann/json.hpp>

#include "state/UserManager.h"
#include "state/server/Request.h"

namespace {

constexpr const char* DEFAULT_SECTION = "default";

int64_t ReadSaveTime(const Backend::Texts& data) {
    const auto section = data.find(DEFAULT_SECTION);
    if (section == data.end()) return 0;
    const auto object = nlohmann::json::parse(section->second, nullptr, false);
    const auto time = object.find("saveTime");
    return time != object.end() && time->is_number_integer() ? time->get<int64_t>() : 0;
}

}  // namespace

void ServerManager::SaveData(const std::map<std::string, std::string>& data, ServerCallback callback) {
    Request<>{
        .send = [=](auto reply) { Backend::Get().SetPlayerData(data, reply); },
        .success = [=] { Answer(callback); },
    }
        .Send();
}

void ServerManager::LoadData(ServerCallback callback) {
    Request<Backend::Texts>{
        .send = [](auto reply) { Backend::Get().GetPlayerData({}, reply); },
        .success =
            [=](const Backend::Texts& data) {
                for (const auto& [key, text] : data) UserManager::SetSaveDic(key, text);
                Answer(callback);
            },
    }
        .Send();
}

void ServerManager::LoadSaveTimeData(LoadTimeCallback callback) {
    Request<Backend::Texts>{
        .send = [](auto reply) { Backend::Get().GetPlayerData({DEFAULT_SECTION}, reply); },
        .success = [=](const Backend::Texts& data) { Answer(callback, ReadSaveTime(data)); },
    }
        .Send();
}
