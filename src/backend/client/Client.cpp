/*
 * Turns calls on the Backend interface into JSON requests and their answers back into typed
 * replies. A method names an operation and its arguments, and Session::Send adds the token, passes
 * the text to the transport and gives it a callback. When the delivery comes, ReadAnswer tells an
 * error from a result, and the reader given by the method converts the result for the reply. The
 * operation and field names must match those in RequestHandler.cpp.
 */
#include "backend/client/Client.h"

#include <nlohmann/json.hpp>

#include "backend/Protocol.h"

namespace backend {
namespace {

using nlohmann::json;

template <class T>
T As(const json& result) {
    return result.get<T>();
}

std::chrono::sys_seconds ReadTime(const json& result) {
    return std::chrono::sys_seconds(std::chrono::seconds(result.get<int64_t>()));
}

Backend::Board ReadBoard(const json& result) {
    Backend::Board board;
    // get_ref throws if the result is not an array. A plain loop over the JSON value would take
    // null for an empty board.
    for (const json& entry : result.get_ref<const json::array_t&>()) {
        board.push_back({entry.at("player"), entry.at("name"), entry.at("position"), entry.at("value")});
    }
    return board;
}

Backend::FunctionResult ReadFunctionResult(const json& result) {
    // The value is written back to JSON text because its type depends on the function called.
    Backend::FunctionResult read{.logs = result.at("logs"), .fault = {}, .result = result.at("value").dump()};
    if (result.contains("fault")) read.fault = {{result["fault"].at("message"), result["fault"].at("stack")}};
    return read;
}

std::string_view NameOf(Backend::IDENTITY kind) {
    // at() throws std::out_of_range for a kind outside the table, before anything is sent.
    return IDENTITY_NAMES.at(static_cast<std::size_t>(kind));
}

// Runs `read` on the answer's result, or says why that could not be done.
std::optional<BackendError> ReadAnswer(const Delivery& delivery,
                                       const std::function<void(const json&)>& read) {
    if (!delivery.arrived) return BackendError{BACKEND_ERROR::UNREACHABLE, delivery.text};
    try {
        const json answer = json::parse(delivery.text);
        if (answer.contains("error")) {
            return BackendError{static_cast<BACKEND_ERROR>(answer["error"].get<int>()), answer.at("report")};
        }
        read(answer.at("result"));
        return std::nullopt;
    } catch (const json::exception&) {
        // An answer that arrived but is malformed or lacks a field gets the same code as one that
        // did not arrive, so callers have one case to handle.
        return BackendError{BACKEND_ERROR::UNREACHABLE, "the backend's answer cannot be read"};
    }
}

}  // namespace

struct Client::Session {
    Transport transport;
    // Empty until a login succeeds. It goes out with each request, but the server reads it only
    // for operations open to players.
    std::string token;

    template <class Result, class Reader>
    void Send(const char* operation, json request, Reply<Result> reply, Reader read) {
        request["op"] = operation;
        request["token"] = token;
        transport(request.dump(-1, ' ', false, json::error_handler_t::replace),
                  [reply = std::move(reply), read](const Delivery& delivery) {
                      // Filled in by ReadAnswer before either handler runs. One handler is called
                      // per delivery, and outside ReadAnswer's try block, so a JSON exception from
                      // the caller's own code is not mistaken for an unreadable answer.
                      Result result{};
                      const auto error =
                          ReadAnswer(delivery, [&](const json& value) { result = read(value); });
                      error ? reply.failure(*error) : reply.success(result);
                  });
    }

    void Send(const char* operation, json request, Reply<> reply) {
        // A reply without a value goes through the other Send with a dummy bool, so errors are
        // handled in one place. The value is ignored, but an answer with no result field still
        // fails.
        Send(operation, std::move(request),
             Reply<bool>{[done = reply.success](bool) { done(); }, reply.failure},
             [](const json&) { return true; });
    }
};

Client::Client(Transport transport)
    : _session(std::make_shared<Session>(Session{std::move(transport), ""})) {}

bool Client::IsLoggedIn() const {
    return !_session->token.empty();
}

void Client::Login(IDENTITY kind, const std::string& id, bool create, Reply<Account> reply) {
    _session->Send(create ? "register" : "login", {{"kind", NameOf(kind)}, {"id", id}}, std::move(reply),
                   [session = _session](const json& result) {
                       Account account{result.at("player"), result.at("name")};
                       // Set while the answer is being read, so IsLoggedIn() is already true when
                       // the success handler runs. A refused login does not get this far and
                       // leaves an earlier token in place.
                       session->token = result.at("token").get<std::string>();
                       return account;
                   });
}

void Client::Link(IDENTITY kind, const std::string& id, Reply<> reply) {
    _session->Send("link", {{"kind", NameOf(kind)}, {"id", id}}, std::move(reply));
}

void Client::SetDisplayName(const std::string& name, Reply<std::string> reply) {
    _session->Send("set_name", {{"name", name}}, std::move(reply), As<std::string>);
}

void Client::GetTime(Reply<std::chrono::sys_seconds> reply) {
    _session->Send("get_time", json::object(), std::move(reply), ReadTime);
}

void Client::SetPlayerData(const Texts& data, Reply<> reply) {
    _session->Send("set_data", {{"data", data}}, std::move(reply));
}

void Client::GetPlayerData(const std::vector<std::string>& keys, Reply<Texts> reply) {
    _session->Send("get_data", {{"keys", keys}}, std::move(reply), As<Texts>);
}

void Client::GetTitleData(const std::vector<std::string>& keys, Reply<Texts> reply) {
    _session->Send("get_title_data", {{"keys", keys}}, std::move(reply), As<Texts>);
}

void Client::GetBalances(Reply<Balances> reply) {
    _session->Send("get_balances", json::object(), std::move(reply), As<Balances>);
}

void Client::AddCurrency(const std::string& code, int amount, Reply<int> reply) {
    // The server refuses a negative amount as INVALID_REQUEST, so taking currency away has to go
    // through SubtractCurrency.
    _session->Send("add_currency", {{"currency", code}, {"amount", amount}}, std::move(reply), As<int>);
}

void Client::SubtractCurrency(const std::string& code, int amount, Reply<int> reply) {
    _session->Send("subtract_currency", {{"currency", code}, {"amount", amount}}, std::move(reply), As<int>);
}

void Client::GetCatalog(const std::string& version, Reply<> reply) {
    _session->Send("get_catalog", {{"version", version}}, std::move(reply));
}

void Client::CallFunction(const std::string& name, const std::string& parameterJson,
                          Reply<FunctionResult> reply) {
    // The parameter travels as one text, not as nested JSON, so its own depth does not count
    // towards the server's nesting limit.
    _session->Send("call_function", {{"name", name}, {"parameter", parameterJson}}, std::move(reply),
                   ReadFunctionResult);
}

void Client::SetStatistic(const std::string& name, int value, Reply<> reply) {
    _session->Send("set_statistic", {{"name", name}, {"value", value}}, std::move(reply));
}

void Client::GetTopBoard(const std::string& name, int count, Reply<Board> reply) {
    // The server refuses a count above 100 and does not shorten the list to fit.
    _session->Send("get_top_board", {{"name", name}, {"count", count}}, std::move(reply), ReadBoard);
}

void Client::GetBoardAround(const std::string& name, const std::string& playerID, Reply<Board> reply) {
    _session->Send("get_board_around", {{"name", name}, {"player", playerID}}, std::move(reply), ReadBoard);
}

}  // namespace backend
