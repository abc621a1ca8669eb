#pragma once

#include <string>

#include "core/Callbacks.h"

// The social login behind accounts of the Facebook kind.
class PlatformFacebook {
public:
    void Initialize();

    // Succeeds only when there is an account id to show for it.
    void Login(FacebookLoginCallback callback);
    void Logout();
    // Empty while nobody is logged in.
    std::string GetAccountID() const;
    void Share(const std::string& text);
};
