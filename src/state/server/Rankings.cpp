/*
 * Submits stage scores and fetches a leaderboard's top entries or the ones around the player,
 * calling the backend directly and not through Request, so that an error brings no popup or
 * resend, only a log line or a false answer.
 */
#include "platform/base/Log.h"
#include "state/server/Request.h"

namespace {

constexpr int TOP_LIST_SIZE = 10;

}  // namespace

void ServerManager::SetRankStage(const std::string& name, int stage) {
    Backend::Get().SetStatistic(name, stage,
                                {[] { Log::Info("Successfully submitted high score"); },
                                 [](const BackendError& error) { Log::Info("{}", error.report); }});
}

void ServerManager::RequestLeaderboard(const std::string& name, ServerSuccessCallback callback) {
    const auto keep = [=](const Backend::Board& board) {
        _leaderBoard = board;
        Answer(callback, true);
    };
    Backend::Get().GetTopBoard(name, TOP_LIST_SIZE,
                               {keep, [=](const BackendError&) { Answer(callback, false); }});
}

void ServerManager::RequestFindLeaderboard(const std::string& name, ServerSuccessCallback callback) {
    const auto findOwnRank = [=](const Backend::Board& board) {
        // Reset first, so a board without the player gives UNRANKED and not the last rank found.
        _myRank = UNRANKED;
        for (const RankEntry& entry : board) {
            // Ranks count from 1, so an entry at position 0 is rank 1.
            if (entry._playerID == _userID) _myRank = entry._position + 1;
        }
        Answer(callback, true);
    };
    Backend::Get().GetBoardAround(name, _userID,
                                  {findOwnRank, [=](const BackendError&) { Answer(callback, false); }});
}
