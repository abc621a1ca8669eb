/*
 * Draws the stage header, once at the start from the stored stage and then whenever SetStageText
 * is called. Only the stage number is passed in; the best stage and the progress are read from
 * UserManager on each call.
 */
#include "screens/main/stage/StageTextUI.h"

#include <fmt/core.h>

#include "core/text/StringManager.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/ProgressBar.h"
#include "platform/ui/widgets/Text.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(StageTextUI);

namespace {

// The header widens with the stage's number. It is measured on a grid of two canvas units.
constexpr std::array<float, 5> WIDTH_BY_DIGITS{70, 80, 90, 100, 110};
constexpr float HEIGHT = 25;
constexpr float GRID = 2;

}  // namespace

void StageTextUI::Bind(Binder& bind) {
    BIND_FIELD(_rectTransform);
    BIND_FIELD(_stageText);
    BIND_FIELD(_bestText);
    BIND_FIELD(_progressText);
    BIND_FIELD(_progressBar);
}

void StageTextUI::Start() {
    SetStageText(UserManager::GetStage());
}

void StageTextUI::SetStageText(int stage) {
    // Stage 1234 has four digits, so the header is 100 by 25 on the grid, or 200 by 50 units.
    // Beyond five digits the last width stays, which keeps the index inside the table.
    const size_t digits = std::min(std::to_string(stage).size(), WIDTH_BY_DIGITS.size());
    _stageText->SetText(StringManager::Format("stage_count", stage));
    _rectTransform->SetSize(Vec2{WIDTH_BY_DIGITS[digits - 1], HEIGHT} * GRID);

    const float percent = std::min(UserManager::GetProgressPercent() * 100, 100.0f);
    const int best = UserManager::GetMaxStage(UserManager::GetStageType());
    _bestText->SetFont(StringManager::GetFont(false));
    _bestText->SetText(percent < 100 ? StringManager::Format("best_stage", best)
                                     : StringManager::GetString("best_stage_ing"));
    // One decimal, padded to four characters: 5 reads "05.0".
    _progressText->SetText(StringManager::Format("progress_percent", fmt::format("{:04.1f}", percent)));
    _progressBar->SetValue(percent / 100);
}
