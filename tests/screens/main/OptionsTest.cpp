/*
 * Tests the options screen and the panels it opens: switches, language, nickname, account linking,
 * account deletion and the support gift. The fixture starts a handheld game with scripted game
 * services and opens the options, so each test begins there. Results are read from the message
 * boxes, from files on disk and from the state of the user and the server login. Several tests
 * linger on a message, because a save made in that time could undo what the message reports.
 */
#include "core/OptionManager.h"
#include "core/Util.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/services/FileSystem.h"
#include "platform/services/Settings.h"
#include "screens/main/options/NicknameUI.h"
#include "state/UserManager.h"
#include "state/server/ServerManager.h"
#include "support/AwaitAnswer.h"
#include "support/GameTest.h"
#include "support/ScriptedServices.h"
#include "support/WebSite.h"

namespace {

class OptionsTest : public GameTest {
protected:
    OptionsTest() : GameTest({.handheld = true}) {
        Play(R"(start
                tap MainUI::OnClickedMenuUI
                tap MainUI::OnClickedOptionUI)");
    }

    // Expects the message box with that text, and presses OK.
    void Confirm(const std::string& textId) {
        // Script commands end at a line break, so only the text's first line is searched for. A
        // text without a break is used whole, since substr then runs to the end.
        const std::string text = StringManager::GetString(textId);
        Play("within 1 text contains " + text.substr(0, text.find('\n')) +
             "\ntap OkCancelUI::OnClickOK\nwait 0.4");
    }

    static bool Exists(const char* file) {
        return FileSystem::Get().Exists(Util::PathForDocumentsFile(file));
    }

    // As a member with an initializer this is installed before the constructor's body starts the
    // game.
    ScriptedGameServices& _services = GameServices::Install(std::make_unique<ScriptedGameServices>());
};

TEST_F(OptionsTest, SwitchesAndTheLanguageReachTheSettingsFile) {
    Play(R"(expect OptionUI::OnClickedAttack == absent
            tap OptionUI::OnClickedSound
            tap OptionUI::OnClickedLanguage
            expect LanguageUI::SelectLanguage(en) == disabled
            tap LanguageUI::SelectLanguage(kr)
            tap OptionUI::OnClickedPowerSave
            back)");
    // Comparing the whole file also catches a switch that changes its neighbour's value.
    EXPECT_EQ(Util::ReadStringFromFile("oopt.dat"),
              R"(<option bgm="false" attack="true" effect="false" graphic="false" vibration="true" )"
              R"(accept="false" power_save="0" lang="23" />)");
}

TEST_F(OptionsTest, ANicknameIsCheckedBeforeItIsSent) {
    bool changed = false;
    PopupManager::Popup<NicknameUI>("UI/NicknameUI")->Initialize([&](bool) { changed = true; });
    // Going to the end and deleting 40 characters empties the field of whatever name was refused
    // before.
    const auto enter = [&](const std::string& name) {
        Play("tap NicknameUI::Change #1\nkey end\nkey backspace 40\ntype " + name +
             "\ntap NicknameUI::Change #2");
    };
    // Length is counted in characters, not bytes: four Korean syllables are too few, while the
    // five entered later pass. Ten emoji and a letter make eleven, too many. The last name has an
    // allowed length and falls to the word check.
    for (const auto& [name, refusal] : {std::pair("네글자임", "nickname_info"),
                                        {"😀😀😀😀😀😀😀😀😀😀x", "nickname_info"},
                                        {"BigAsshole", "nickname_error_word"}}) {
        enter(name);
        Confirm(refusal);
    }
    EXPECT_FALSE(changed);

    enter("다섯글자임");
    Play("within 1 popups lacks UI/NicknameUI");
    EXPECT_TRUE(changed);
    EXPECT_EQ(UserManager::GetNickName(), "다섯글자임");
}

TEST_F(OptionsTest, AGuestLinksOnceAndALaterGuestSwitchesToThatAccount) {
    _services.player = "owner";
    // The two amounts tell the saves apart: 777 belongs to the account that gets linked, 5 to the
    // later guest.
    UserManager::SetMoney(MONEY_TYPE::COIN, 777);
    Play("tap OptionUI::OnClickedSave");
    Confirm("save_success");
    Play("tap OptionUI::AccountLink");
    Confirm("account_link_success");
    Play("expect OptionUI::AccountLink == disabled");
    const std::string owner = ServerManager::UserID();

    // The same phone, with a new guest who has got further.
    ServerManager::ManualLogin(LOGIN_TYPE::CUSTOM, "", [](bool) {});
    UserManager::SetMoney(MONEY_TYPE::COIN, 5);
    Play("wait 2\nback\ntap MainUI::OnClickedOptionUI");
    UserManager::Save();
    Play("tap OptionUI::AccountLink");
    Confirm("account_already_linked");

    // Lingering on the message must not bring the guest's save back.
    Play("wait 30");
    // Even an outright save must write no file now, or the next start would load the guest's 5
    // coins over the linked account.
    UserManager::Save();
    EXPECT_FALSE(Exists(UserManager::SAVE_FILE));
    Confirm("account_rollback");
    Play("start");
    EXPECT_EQ(ServerManager::UserID(), owner);
    EXPECT_EQ(UserManager::GetMoney(MONEY_TYPE::COIN), 777);
}

TEST_F(OptionsTest, ASocialAccountLinksFromItsPanel) {
    SocialLogin::Install(std::make_unique<ScriptedSocialLogin>()).token = "token";
    Play("tap OptionUI::OnClickedAccount\ntap AccountUI::Facebook");
    Confirm("account_link_success");
    // The login type shows that the link went through the social account, beyond what the message
    // says.
    EXPECT_EQ(ServerManager::LoginType(), LOGIN_TYPE::FACEBOOK);
}

TEST_F(OptionsTest, DeletionNeedsThePhraseAndLeavesNoFileBehind) {
    // The typed phrase is one letter too long, which keeps the button disabled. One backspace
    // makes it match exactly. The long wait gives any later save time to bring a file back before
    // the check below.
    Play(R"(tap OptionUI::OnClickedAccountRemove
            tap AccountRemoveUI::OnTyped
            type Remove My Accounts
            wait 0.1
            expect AccountRemoveUI::OK == disabled
            key backspace
            wait 0.1
            tap AccountRemoveUI::OK
            within 1 text contains Your account:
            wait 30
            back
            within 1 quit == true)");
    EXPECT_FALSE(Exists(UserManager::SAVE_FILE));
    EXPECT_FALSE(Exists(ServerManager::SAVE_FILE));
}

TEST_F(OptionsTest, TheSupportGiftComesOnlyFromATrustedServerWithANumber) {
    Play("tap OptionUI::OnClickedCustomerLink\nexpect CustomerUI::CheckReward == disabled\nback");

    WebSite site;
    // The server replies with the last part of the address, so each request chooses its own
    // answer. A wrong player or game id would get 0 instead.
    site.Server().Post("/(.*)", [id = ServerManager::UserID()](const auto& request, auto& response) {
        const bool known =
            request.get_param_value("idx") == id && request.get_param_value("gameid") == "palisade";
        response.set_content(known ? request.matches[1].str() : "0", "text/plain");
    });
    site.Open();
    // Read once, so each result below is the total gained since here: three refusals keep it at 0
    // and the last answer makes it 30.
    const int before = UserManager::GetMoney(MONEY_TYPE::GEM);
    const auto ask = [&](const std::string& answer, const std::string& message) {
        Settings::Set("support_gift_url", site.Url() + "/" + answer);
        Play("tap OptionUI::OnClickedCustomerLink\ntap CustomerUI::CheckReward");
        // The reply comes from a real web request, so the message can't be expected until loading
        // has ended.
        AwaitAnswer([] { return !PopupManager::IsLoading(); });
        Confirm(message);
        Play("back");
        return UserManager::GetMoney(MONEY_TYPE::GEM) - before;
    };
    // The same answer is refused here and pays at the end. Trusting the site is what lets the
    // reply through; the two answers between show that it must also be a positive number.
    EXPECT_EQ(ask("30", "network_error"), 0);
    site.Trust();
    EXPECT_EQ(ask("abc", "contact_failure"), 0);
    EXPECT_EQ(ask("-5", "contact_failure"), 0);
    EXPECT_EQ(ask("30", "contact_success"), 30);
}

}  // namespace
