/*
 * Opens and closes the promotion panel and fills it from cached pictures. Offer loads the panel
 * when the manager agrees, and OnShow then takes the games and the frame from getIconlist and
 * gives each button one game. Back releases the panel through `_instance`, so it can be called
 * without having the panel at hand.
 */
#include "promo/UIMoregames.h"

#include "core/resources/ResourceManager.h"
#include "platform/scene/Input.h"
#include "platform/services/FileSystem.h"
#include "platform/template/Binder.h"
#include "platform/ui/widgets/Image.h"

namespace KT {

REGISTER_COMPONENT(MoreButton);
REGISTER_COMPONENT(UIMoregames);

void MoreButton::Bind(Binder& bind) {
    BIND_VALUE(_type);
    BIND_OPTIONAL_FIELD(_imgShadow);
    BIND_OPTIONAL_FIELD(_imgIcon);
    BIND_OPTIONAL_FIELD(_imgGotIt);
    BIND_HANDLER(OnClick);
}

void MoreButton::ShowGame(const MoreManager::IconInfo& game, const MoreManager::MoreEtcImgInfo& frame) {
    constexpr float INSTALLED_ALPHA = 0.2941f;
    // The manager is ready by the time it hands out games, so nExist means installed here and not
    // cached.
    const bool installed = game.nExist == VANT_EXIST::_exist;

    packageInfo = game.strPackage;
    // The three images are bound as optional but used here without a test, so a button that shows
    // a game must have them all.
    UIMoregames::loadTextureFromFile(*_imgShadow, frame.strBtnbackfile);
    UIMoregames::loadTextureFromFile(*_imgIcon, game.strImgfile);
    _imgIcon->SetColor(Color::WHITE.WithAlpha(installed ? INSTALLED_ALPHA : 1));
    _imgGotIt->SetActive(installed);
    if (installed) UIMoregames::loadTextureFromFile(*_imgGotIt, frame.strGotitfile);
}

void MoreButton::OnClick() {
    switch (_type) {
        case MOREBUTTON_TYPE::GAME: MoreManager::openMoregameUrl(packageInfo); break;
        case MOREBUTTON_TYPE::MORE: MoreManager::openMoregameDeveloperPage(); break;
        // Releases the panel, so nothing after it touches a member of this button.
        case MOREBUTTON_TYPE::START: UIMoregames::Back(); break;
    }
    Input::Reset();
}

void UIMoregames::Bind(Binder& bind) {
    BIND_FIELD(_imgBg);
    BIND_FIELD(_imgClose);
    BIND_FIELD(_imgMore);
    BIND_FIELD(_imgStart);
    BIND_FIELD(_grid);
    BIND_FIELD(_moreBtns);
}

void UIMoregames::Offer() {
    // `_isEnable` is tested first because asking the manager can use up the start offer.
    if (!_isEnable && MoreManager::Instance().isMoreViewOk()) ResourceManager::Load("UI/MoreGameUI");
}

void UIMoregames::Back() {
    if (!_instance) return;
    ResourceManager::Release(&_instance->Owner());
    Input::Reset();
}

bool UIMoregames::loadTextureFromFile(Image& image, const std::string& path) {
    const std::optional<std::string> bytes = FileSystem::Get().Read(path);
    const TexturePtr texture = bytes ? Texture::Decode(*bytes) : nullptr;
    // Set only after a successful decode, so a failure keeps the old picture.
    if (texture) image.SetTexture(texture);
    return texture != nullptr;
}

void UIMoregames::OnShow() {
    _isEnable = true;
    _instance = this;

    std::array<MoreManager::IconInfo, MoreManager::ICON_COUNT> games;
    MoreManager::MoreEtcImgInfo frame;
    MoreManager::Instance().getIconlist(games, frame);

    // The buttons run along the rows, and the games down the columns.
    const int columns = MoreManager::Instance().Screen() == VANT_SCREEN::_col ? 3 : 6;
    // Twelve games make 4 rows of 3 or 2 rows of 6; ICON_COUNT has to divide by both column
    // counts.
    const int rows = static_cast<int>(games.size()) / columns;
    _grid->EditRules().columns = columns;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 3 columns, button 1 (row 0, column 1) gets game 4, and button 3 (row 1, column
            // 0) gets game 1.
            _moreBtns[row * columns + column]->ShowGame(games[row + column * rows], frame);
        }
    }

    loadTextureFromFile(*_imgBg, frame.strBackgroundfile);
    loadTextureFromFile(*_imgClose, frame.strXbtnfile);
    loadTextureFromFile(*_imgMore, frame.strMorebtnfile);
    loadTextureFromFile(*_imgStart, frame.strStartbtnfile);
}

}  // namespace KT
