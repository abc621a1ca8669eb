#pragma once

#include "platform/scene/Object.h"
#include "state/player/Records.h"

class Image;
class Text;

// One mail and the button that claims its reward.
class MailCellUI : public Component {
public:
    void Bind(Binder& bind) override;

    void Initialize(const MailData& data);
    void GetReward();

private:
    Text* _infoTxt = nullptr;
    Image* _moneyIcon = nullptr;
    Text* _moneyTxt = nullptr;
    MailData _data;
};
