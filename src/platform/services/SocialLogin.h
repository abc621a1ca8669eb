#pragma once

#include <functional>
#include <string>

#include "platform/base/Service.h"

// The social network that vouches for an account of the Facebook kind.
class SocialLogin : public Service<SocialLogin> {
public:
    virtual void Login(std::function<void(bool success)> callback) = 0;
    virtual void Logout() = 0;
    // Empty while nobody is logged in.
    virtual std::string AccessToken() const = 0;
    virtual void Share(const std::string& text) = 0;
};
