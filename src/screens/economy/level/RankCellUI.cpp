/*
 * Fills leaderboard rows from the board ServerManager holds, and the player's own row from a
 * separate rank request and the local stage record. Both kinds of row rewrite the nickname in
 * Update, so a new name shows without another request.
 */
#include "screens/economy/level/RankCellUI.h"

#include "core/Util.h"
#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"

REGISTER_COMPONENT(RankCellUI);
REGISTER_COMPONENT(MyRankUI);

void RankCellUI::Bind(Binder& bind) {
    BIND_OPTIONAL_FIELD(_rank);
    BIND_FIELD(_id);
    BIND_FIELD(_stage);
    BIND_FIELD(_player);
}

void RankCellUI::Initialize(int index) {
    if (_rank) _rank->SetText(std::to_string(index + 1));
    const std::vector<RankEntry>& board = ServerManager::GetLeaderBoard();
    // A board shorter than the list leaves the later rows with the null text instead of reading
    // past its end.
    const RankEntry* entry = index < std::ssize(board) ? &board[index] : nullptr;
    const bool isPlayer = entry && entry->_playerID == ServerManager::UserID();
    _player->SetActive(isPlayer);
    if (!entry) {
        for (Text* text : {_id, _stage}) text->SetText(StringManager::GetString("value_null"));
        return;
    }
    // A display name of only blanks falls back to the player id. The player's own row takes the
    // local nickname in either case.
    const std::string& name = Trim(entry->_displayName).empty() ? entry->_playerID : entry->_displayName;
    _id->SetText(isPlayer ? UserManager::GetNickName() : name);
    _stage->SetText(Util::IntToCommaString(entry->_value));
}

void RankCellUI::Update() {
    if (_player->IsActiveSelf()) _id->SetText(UserManager::GetNickName());
}

void MyRankUI::Bind(Binder& bind) {
    BIND_VALUE(_type);
    BIND_FIELD(_rankTxt);
    BIND_FIELD(_nameTxt);
    BIND_FIELD(_stageTxt);
}

void MyRankUI::OnShow() {
    ServerManager::RequestFindLeaderboard("rank_" + LowerEnumName(_type), [this](bool success) {
        _rankTxt->SetText(success ? Util::IntToCommaString(ServerManager::GetMyRank()) : "");
    });
    // Shown whether or not the request succeeds; a failure blanks only the rank.
    _stageTxt->SetText(Util::IntToCommaString(UserManager::GetMaxStage(_type)));
    Update();
}

void MyRankUI::Update() {
    _nameTxt->SetText(UserManager::GetNickName());
}
