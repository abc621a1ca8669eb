#pragma once

#include <stdexcept>
#include <string>

#include "platform/services/Backend.h"

namespace backend {

// Thrown to turn a request down. Its transaction is rolled back, and the code and text go to the client,
// so the text never quotes a credential.
class Refusal : public std::runtime_error {
public:
    Refusal(BACKEND_ERROR code, const std::string& report) : std::runtime_error(report), _code(code) {}

    BACKEND_ERROR Code() const { return _code; }

private:
    BACKEND_ERROR _code;
};

inline void Require(bool condition, const std::string& report) {
    if (!condition) throw Refusal(BACKEND_ERROR::INVALID_REQUEST, report);
}

}  // namespace backend
