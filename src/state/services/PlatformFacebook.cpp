/*
 * Hands logins, logouts and shares to the social login service, whose access token serves as the
 * account id.
 */
#include "state/services/PlatformFacebook.h"

#include "platform/base/Log.h"
#include "platform/services/SocialLogin.h"

void PlatformFacebook::Initialize() {
    Log::Info("FB init");
}

void PlatformFacebook::Login(FacebookLoginCallback callback) {
    SocialLogin::Get().Login([this, callback = std::move(callback)](bool success) {
        // A login that succeeds but leaves an empty token counts as a failure.
        callback(success && !GetAccountID().empty());
    });
}

void PlatformFacebook::Logout() {
    SocialLogin::Get().Logout();
}

std::string PlatformFacebook::GetAccountID() const {
    return SocialLogin::Get().AccessToken();
}

void PlatformFacebook::Share(const std::string& text) {
    SocialLogin::Get().Share(text);
}
