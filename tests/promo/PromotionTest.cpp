/*
 * Checks the panel that promotes other games, from reading the downloaded list to opening a store
 * page. The list tests hand JSON text straight to the reader. The panel tests run the game against
 * a local web site that serves the list and the pictures, and they wait until the manager reports
 * that it is ready before they open the panel. The last test swaps the web for one that answers by
 * itself and feeds the manager damaged lists.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/services/FileSystem.h"
#include "platform/services/Settings.h"
#include "platform/services/Web.h"
#include "promo/ImageCache.h"
#include "promo/UIMoregames.h"
#include "support/AwaitAnswer.h"
#include "support/EngineTest.h"
#include "support/Fuzzer.h"
#include "support/GameTest.h"
#include "support/WebSite.h"

namespace {

using Json = nlohmann::json;
using namespace KT;

Json Game(const std::string& id, const std::string& image, const char* allowed = "all",
          const char* denied = "") {
    return {{"AOS_PACKAGE", id},
            {"IMG_URL", image},
            {"AOS_ALLOW_CONTRY_CODE", allowed},
            {"AOS_DENY_CONTRY_CODE", denied}};
}

// The picture addresses have no file ending, while the site below serves pictures only under .png,
// so the ending is added by the code that fetches them.
Json List(const std::string& site, Json games) {
    return {{"DENY_APPID", "empty"},
            {"RATE", "100"},
            {"BG_IMG_URL_COL", site + "/map_normal"},
            {"GOTIT_IMG_URL", site + "/check"},
            {"ICONBACK_IMG_URL", site + "/glow"},
            {"MORE_IMG_URL", site + "/add"},
            {"START_IMG_URL", site + "/ui_play"},
            {"X_IMG_URL", site + "/ui_close"},
            {"PACKAGE", std::move(games)}};
}

TEST(PromotionListTest, KeepsTheGamesMeantForThisCountry) {
    // A game shows where its allowed list names the country, or says "all" and the denied list
    // does not name it. Being named as allowed wins over being denied, as KR in both lists shows.
    // A code must match whole: "K|" does not let KR in.
    const struct {
        const char *allowed, *denied, *country;
        bool kept;
    } cases[] = {{"KR|JP", "", "JP", true}, {"KR|JP", "", "US", false}, {"all", "US", "US", false},
                 {"KR", "KR", "KR", true},  {"all", "US", "", false},   {"empty", "", "", true},
                 {"K|", "", "KR", false}};
    for (const auto& [allowed, denied, country, kept] : cases) {
        const Json list = List("x", {Game("theirs", "x", allowed, denied), Game("ours", "x"), Game("", "x")});
        // The size is compared with a bool, so it must be exactly 1 or 0. The other two entries
        // may not be counted in any case, "ours" because it is the player's own game.
        EXPECT_EQ(PromotionList::Read(list.dump(), {.ownId = "ours", .country = country}).games.size(), kept)
            << allowed << " " << denied << " " << country;
    }
}

TEST(PromotionListTest, AListOfTheWrongShapeHasNoGames) {
    for (const char* change :
         {R"({"DENY_APPID":"a|ours"})", R"({"RATE":"often"})", R"({"X_IMG_URL":""})", R"({"RATE":null})",
          R"({"PACKAGE":7})", R"({"PACKAGE":[[]]})", R"({"MORE_IMG_URL":[]})", "[1]"}) {
        // Json::array is spelled out because braces around a single value can be taken as a copy
        // of that value and not as an array of one.
        Json list = List("x", Json::array({Game("theirs", "x")}));
        // A merge patch replaces the named keys, removes a key whose new value is null, and swaps
        // the whole document when the patch is not an object, as with "[1]".
        list.merge_patch(Json::parse(change));
        EXPECT_TRUE(PromotionList::Read(list.dump(), {.ownId = "ours"}).games.empty()) << change;
    }
}

class PromotionTest : public GameTest {
protected:
    // The site serves our own icons as the other games'.
    PromotionTest() {
        // Starts as a null value, whose size is 0, and becomes an array at the first push_back.
        // The "&x" added to each id lets a test see whether ids are escaped in links.
        Json games;
        for (const std::string& icon : Resources::List("Image/Icon/forge_", ".png")) {
            const std::string name = icon.substr(icon.rfind('/') + 1);
            if (games.size() < 12)
                games.push_back(Game("com.vantrel." + name + "&x", _site.Url() + "/" + name));
        }
        _list = List(_site.Url(), games);
        // The list is turned into text at each request, so a test may still change _list before it
        // boots the game.
        _site.Server().Get("/new_morelist/hard/morelist.json", [this](const auto&, auto& response) {
            response.set_content(_list.dump(), "text/plain");
        });
        _site.Server().Get("/(.*)\\.png", [](const auto& request, auto& response) {
            const std::string name = request.matches[1];
            // The map and the glow lie one folder above the icons. An unknown name gets status 404
            // with a short text as its body.
            const auto picture = Resources::Read(
                (name == "map_normal" || name == "glow" ? "Image/" : "Image/Icon/") + name, ".png");
            response.status = picture ? 200 : 404;
            response.set_content(picture.value_or("Not found"), "image/png");
        });
        _site.Open();
        _site.Trust();
        // Must be set before a test plays "boot", since the list is fetched from this host from
        // then on.
        Settings::Set("promotion_host", _site.Host());
    }

    std::string Cached(const std::string& name) {
        return *ImageCache::FileOf(_site.Url() + "/" + name + ".png");
    }

    // Declared before the site, so it is destroyed after it: the site's handler reads this list
    // through the fixture.
    Json _list;
    WebSite _site;
};

TEST_F(PromotionTest, ThePanelShowsTwelveDownloadedGamesAndLeadsToTheStore) {
    _game.GetDevice().installed = {"com.vantrel.forge_dash_max&x"};
    Play("boot");
    AwaitAnswer([] { return MoreManager::Instance().IsReady(); });

    std::array<MoreManager::IconInfo, 12> icons;
    MoreManager::MoreEtcImgInfo frame;
    MoreManager::Instance().getIconlist(icons, frame);
    EXPECT_EQ(std::ranges::count(icons, VANT_EXIST::_exist, &MoreManager::IconInfo::nExist), 1);

    UIMoregames::Offer();
    // Buttons 1 to 12 are the games and 13 leads to the developer's page. Only the common start of
    // the id is expected, not a particular game. The "&" has to arrive as %26, or it would end the
    // id parameter in the store's address.
    Play(R"(setting developer_page_url https://example.org/maker
            setting store_page_url https://store.example.org/details?id=
            tap MoreButton::OnClick #12
            expect opened.0 contains https://store.example.org/details?id=com.vantrel.forge_
            expect opened.0 contains %26x
            tap MoreButton::OnClick #13
            expect opened.1 == https://example.org/maker
            back
            expect MoreButton::OnClick == absent
            expect popups.length == 0)");
}

TEST_F(PromotionTest, AGameOpensInTheStoreOrElseOnItsPageInTheStoreOnTheWeb) {
    const struct {
        DevicePlatform platform;
        const char *webPage, *opened;
    } cases[] = {
        {DevicePlatform::ANDROID, "https://store.example.org/app/", "market://details?id="},
        {DevicePlatform::DESKTOP, "https://store.example.org/app/", "https://store.example.org/app/"},
        {DevicePlatform::IOS, "https://store.example.org/app/", "https://store.example.org/app/"},
        {DevicePlatform::DESKTOP, "http://store.example.org/app/", nullptr},
        {DevicePlatform::DESKTOP, "", nullptr}};
    Play("boot");
    AwaitAnswer([] { return MoreManager::Instance().IsReady(); });
    UIMoregames::Offer();
    // The panel is opened once and stays open through all cases, so the platform and the store
    // page have to be read at each tap. Only Android gets the market link. A null in the last
    // column means that nothing may open, as for a page on plain http.
    for (const auto& [platform, webPage, opened] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(platform) << " " << webPage);
        _game.GetDevice().EditFacts().platform = platform;
        _game.GetDevice().opened.clear();
        Settings::Set("store_page_url", webPage);
        Play("tap MoreButton::OnClick #1");
        if (opened) {
            EXPECT_THAT(
                _game.GetDevice().opened,
                testing::ElementsAre(testing::StartsWith(std::string(opened) + "com.vantrel.forge_")));
        } else {
            EXPECT_THAT(_game.GetDevice().opened, testing::IsEmpty());
        }
    }
}

TEST_F(PromotionTest, OnlyTheFirstOfferOfARunIsLeftToChance) {
    // With a rate of 0 the draw cannot succeed, so a refusal by chance is certain. It has to be
    // set before boot, when the list is fetched.
    _list["RATE"] = 0;
    Play("boot");
    MoreManager& manager = MoreManager::Instance();
    AwaitAnswer([&] { return manager.IsReady(); });

    _game.GetDevice().EditFacts().online = false;
    // Being offline refuses the offer without using up the first draw. The next call, online, is
    // that draw and fails at rate 0, and the one after it succeeds without a draw.
    EXPECT_FALSE(manager.isMoreViewOk());
    _game.GetDevice().EditFacts().online = true;
    EXPECT_FALSE(manager.isMoreViewOk());
    EXPECT_TRUE(manager.isMoreViewOk());
}

TEST_F(PromotionTest, ADamagedPictureIsDeletedAndFetchedAtTheNextStart) {
    const std::string damaged = Cached("forge_dash_max");
    FileSystem::Get().MakeFolder(std::filesystem::path(damaged).parent_path());
    // Lies in the cache before the game starts, under the name that the real picture would have.
    FileSystem::Get().Write(damaged, "<html>");
    Play("boot");
    AwaitAnswer([&] { return !FileSystem::Get().Exists(damaged); });
    EXPECT_FALSE(MoreManager::Instance().IsReady());

    // Stands for the next start: the deleted picture is now missing from the cache and is
    // downloaded again.
    MoreManager::Instance().Init();
    AwaitAnswer([] { return MoreManager::Instance().IsReady(); });
}

TEST_F(PromotionTest, TheCacheTakesNeitherErrorPagesNorOddAddresses) {
    for (const char* url : {"file:///etc/a.png", "https://a.png", "https://host/..", "https://host/",
                            "https://host/a?b.png", "https://host/..\\kq_dat.dat"}) {
        EXPECT_FALSE(ImageCache::FileOf(url)) << url;
    }

    // The token goes with the callback, once the download is over.
    auto token = std::make_shared<int>();
    // The move below leaves the callback as the only owner, so the pointer expires exactly when
    // the callback has been destroyed. That marks the end of a download that must fail without
    // calling back.
    const std::weak_ptr<int> pending = token;
    ImageCache::Download(_site.Url() + "/missing.png", [token = std::move(token)] { ADD_FAILURE(); });
    AwaitAnswer([&] { return pending.expired(); });
    EXPECT_FALSE(FileSystem::Get().Exists(Cached("missing")));
}

// Answers at once: the list at its address, and a picture at any other.
struct AnyPictureWeb : Web {
    void Send(WebRequest request, Callback callback) override {
        // The body is copied when the request is made, so a later change of the list does not
        // reach an answer already on its way. Posting it means that the callback does not run
        // inside Send.
        Engine::Post([callback, body = request.url == "list" ? list : picture] { callback({200, body}); });
    }
    std::string list;
    std::string picture = *Resources::Read("Image/Icon/check", ".png");
};

using FuzzedPromotion = EngineTest;

TEST_F(FuzzedPromotion, AListGivesAFullPanelOrNoneAndWritesOnlyToItsCache) {
    AnyPictureWeb& web = Web::Install(std::make_unique<AnyPictureWeb>());
    Json games;
    // One game more than the twelve places, so a list that loses one entry to the damage can still
    // fill the panel.
    for (int i = 0; i < 13; ++i)
        games.push_back(Game(std::to_string(i), fmt::format("https://x/{}", i), "KR|US"));
    const std::string sound = List("https://x", games).dump();

    MoreManager& manager = MoreManager::Instance();
    Fuzzer fuzzer(1);
    int panels = 0;
    for (int round = 0; round < Rounds(300); ++round) {
        web.list = fuzzer.DamageJson(sound);
        SCOPED_TRACE(web.list);
        // Without this, pictures from an earlier round would pass for downloads of this one.
        _files.files.clear();
        manager.connect_cdn(VANT_OS::_aos, VANT_IMGTYPE::_png, VANT_SCREEN::_col, "ours", "US", "list",
                            false);
        Step(3);
        for (const auto& [path, bytes] : _files.files) {
            ASSERT_EQ(std::filesystem::path(path).parent_path(),
                      Device::Facts().persistentDataFolder + "/promotion");
        }
        // A list too damaged for a panel is a valid outcome, but the files it left have been
        // checked by now.
        if (!manager.IsReady()) continue;

        ++panels;
        std::array<MoreManager::IconInfo, 12> icons;
        MoreManager::MoreEtcImgInfo frame;
        manager.getIconlist(icons, frame);
        for (const auto& icon : icons)
            ASSERT_TRUE(_files.Exists(icon.strImgfile) && !icon.strPackage.empty());
    }
    // Guards against a run in which no list was usable and the checks on the icons were never
    // reached.
    EXPECT_GT(panels, 0);
}

}  // namespace
