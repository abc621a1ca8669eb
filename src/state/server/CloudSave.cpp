/*
 * Stores the player's sections in the backend as pairs of key and text and reads them back into
 * UserManager. LoadSaveTimeData fetches one section alone, so the age of the cloud copy can be
 * learned without loading the rest. The requests go through Request, which holds copies of the
 * data and callbacks, so a resend carries the same save.
 */
#include "state/UserManager.h"
#include "state/save/Section.h"
#include "state/server/Request.h"

namespace {

constexpr const char* DEFAULT_SECTION = "default";

// Read as the local file's is, so that the two copies' ages compare.
int64_t ReadSaveTime(const Backend::Texts& data) {
    // Stays 0 without a default section, so an account that has no cloud save counts as the
    // oldest.
    int64_t time = 0;
    if (const auto section = data.find(DEFAULT_SECTION); section != data.end())
        SectionReader(section->second).Field("saveTime", time);
    return time;
}

}  // namespace

void ServerManager::SaveData(const std::map<std::string, std::string>& data, ServerCallback callback,
                             ServerCallback refused) {
    Request<>{
        .send = [=](auto reply) { Backend::Get().SetPlayerData(data, reply); },
        .success = [=] { Answer(callback); },
        .failure = [=] { Answer(refused); },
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
