#pragma once

#include "core/Enums.h"
#include "platform/scene/Object.h"

class Button;
class Image;
class Text;
class Widget;
struct BossData;

// One level of a daily boss: what it pays, and the two ways to spend a ticket on it.
class BossCellUI : public Component {
public:
    // A level can be cleared at once when the best is at least this far above it.
    static constexpr int INSTANT_LEAD = 2;

    void Initialize(ATTRIBUTE_TYPE type, int level);
    void ResetHand();

    void OnClickedBossBattle();
    void OnClickedComplete();

    void Bind(Binder& bind) override;

private:
    // Spends a ticket on this level, or spends nothing and shows what is missing. A closed element takes
    // none.
    bool Enter();

    Widget* _bg = nullptr;
    Image* _face = nullptr;
    Text* _title = nullptr;
    Text* _reward = nullptr;
    Text* _gold = nullptr;
    Image* _item = nullptr;
    Object* _hand = nullptr;
    Button* _complete = nullptr;
    Object* _disable = nullptr;

    ATTRIBUTE_TYPE _type = ATTRIBUTE_TYPE::NORMAL;
    const BossData* _data = nullptr;
};
