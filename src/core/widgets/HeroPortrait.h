#pragma once

#include "platform/scene/Object.h"

class Image;
class Widget;
struct HeroData;

// A hero's picture in a frame of its grade's colour, with its element and, for a special hero, its stars.
// In a template it is the part <Portrait field="_portrait"/>.
class HeroPortrait : public Component {
public:
    void Bind(Binder& bind) override;

    // With the stars that the kind starts with.
    void Show(const HeroData& hero);
    void Show(const HeroData& hero, int star);
    // A vacant slot.
    void ShowEmpty();
    // A hero that the player has not met yet is only a dark shape. `Show` lifts this.
    void SetUnknown(bool unknown);

private:
    Widget* _slot = nullptr;
    Image* _icon = nullptr;
    Image* _star = nullptr;
    Image* _attribute = nullptr;
};
