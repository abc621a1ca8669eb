#pragma once

#include <array>

#include "promo/MoreManager.h"

class Image;
class Widget;

namespace KT {

enum class MOREBUTTON_TYPE { GAME, MORE, START };

// A button of the promotion panel: one of the games, the maker's page, or the way out.
class MoreButton : public Component {
public:
    void Bind(Binder& bind) override;

    void ShowGame(const MoreManager::IconInfo& game, const MoreManager::MoreEtcImgInfo& frame);
    void OnClick();

private:
    MOREBUTTON_TYPE _type = MOREBUTTON_TYPE::GAME;
    std::string packageInfo;
    Image* _imgShadow = nullptr;
    Image* _imgIcon = nullptr;
    Image* _imgGotIt = nullptr;
};

// The panel of the maker's other games, drawn wholly from downloaded pictures. It is no popup: the scenes
// give it the back key before the popup stack sees it.
class UIMoregames : public Component {
public:
    static inline bool _isEnable = false;

    // Shows the panel if the manager allows it now.
    static void Offer();
    static void Back();
    // False, leaving the image as it was, when the file holds no picture.
    static bool loadTextureFromFile(Image& image, const std::string& path);

    void Bind(Binder& bind) override;

private:
    void OnShow() override;
    void OnHide() override { _isEnable = false; }

    static inline UIMoregames* _instance = nullptr;

    Image* _imgBg = nullptr;
    Image* _imgClose = nullptr;
    Image* _imgMore = nullptr;
    Image* _imgStart = nullptr;
    Widget* _grid = nullptr;
    std::array<MoreButton*, MoreManager::ICON_COUNT> _moreBtns{};
};

}  // namespace KT
