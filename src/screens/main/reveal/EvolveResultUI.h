#pragma once

#include <vector>

#include "platform/scene/Handle.h"
#include "screens/main/reveal/RevealPopup.h"

class Image;

// Shows a special hero with the star that it has just gained. The hero screens that it covers show afresh
// when it goes, so they have the new star too.
class EvolveResultUI : public RevealPopup {
public:
    void Initialize(std::string_view id, int star, CloseCallback callback = {});

    void Bind(Binder& bind) override;

private:
    void OnShow() override;
    void OnHide() override;

    Image* _starImg = nullptr;
    std::vector<Handle<Object>> _heroScreens;
};
