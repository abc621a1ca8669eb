/*
 * Serves the backend's requests, from JSON text in to JSON text out. Handle parses the text within
 * bounds, finds the operation in a table, locks the connection that suits it and lets Serve run it
 * in one transaction. The operation reads its arguments through Call, which checks them on the way
 * and throws a Refusal for a bad one. Handle turns refusals and other exceptions into error
 * answers, so the caller gets a text in those cases too.
 */
#include "backend/RequestHandler.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "backend/Protocol.h"
#include "backend/Refusal.h"
#include "platform/base/Log.h"

namespace backend {
namespace {

using nlohmann::json;

constexpr std::size_t MAX_NAME_BYTES = 64;
constexpr std::size_t MAX_LOGIN_ID_BYTES = 4096;
// A larger count is refused, not cut down to this.
constexpr int MAX_BOARD_ENTRIES = 100;
constexpr int MAX_NESTING = 8;
// An event is a key, a plain value, or the start or end of an object or array, so
// {"op":"get_time"} makes 4. A set_data request with op, token and data spends 9 on its frame and
// 2 on each entry, which leaves room for 507 entries.
constexpr int MAX_JSON_EVENTS = 1024;
// A household or a school behind one address has room for a few players; a script that makes accounts
// to fill the database does not.
constexpr int REGISTRATIONS_PER_ADDRESS_AN_HOUR = 20;
constexpr int64_t SECONDS_AN_HOUR = 3600;

// One request being served. Its arguments are read through here, and so are checked as they are read.
struct Call {
    Store& store;
    // Borrowed from Handle, like the store, so a Call must not outlive the request it serves.
    const json& request;
    std::chrono::sys_seconds now;
    // Stays 0 until Serve has authenticated the token, and so stays 0 for operations open to
    // anyone.
    PlayerKey player = 0;

    const json& Field(const std::string& name, json::value_t type) const {
        const auto field = request.find(name);
        Require(field != request.end() && field->type() == type, name + " is missing or of the wrong type");
        return *field;
    }

    std::string Text(const std::string& name) const { return Field(name, json::value_t::string); }

    std::string Name(const std::string& name, std::size_t maxBytes = MAX_NAME_BYTES) const {
        std::string text = Text(name);
        Require(!text.empty() && text.size() <= maxBytes, name + " is empty or too long");
        return text;
    }

    // The JSON type is the lower bound: 5 is unsigned, while -5 and 5.0 have other types and are
    // refused. The upper bound is tested in 64 bits before the cast, so 3000000000 is refused and
    // does not wrap to a negative int.
    int Count(const std::string& name, int max = std::numeric_limits<int>::max()) const {
        const uint64_t count = Field(name, json::value_t::number_unsigned);
        Require(count <= static_cast<uint64_t>(max), name + " is too large");
        return static_cast<int>(count);
    }

    Backend::IDENTITY Kind() const {
        const auto kind = std::ranges::find(IDENTITY_NAMES, Text("kind"));
        Require(kind != IDENTITY_NAMES.end(), "unknown kind of login");
        // The position in IDENTITY_NAMES is the enum's value: "facebook" is at index 2 and becomes
        // the IDENTITY with the value 2.
        return static_cast<Backend::IDENTITY>(kind - IDENTITY_NAMES.begin());
    }

    std::string LoginID() const { return Name("id", MAX_LOGIN_ID_BYTES); }

    Backend::Texts OnlyAskedKeys(Backend::Texts texts) const {
        const json& keys = Field("keys", json::value_t::array);
        Require(std::ranges::all_of(keys, &json::is_string), "keys must be texts");
        // An empty list asks for everything. Otherwise an asked key that has no entry is left out
        // of the answer without an error.
        if (keys.empty()) return texts;
        std::erase_if(texts,
                      [&](const auto& text) { return std::ranges::count(keys, json(text.first)) == 0; });
        return texts;
    }
};

json SignIn(const Call& call, bool create) {
    const PlayerKey player = call.store.accounts.Identify(call.Kind(), call.LoginID(), create);
    const Backend::Account account = call.store.accounts.Describe(player);
    // Client::Login reads these three fields by name, so a change here needs the same change
    // there.
    return {{"token", call.store.accounts.OpenSession(player, call.now)},
            {"player", account.playerID},
            {"name", account.displayName}};
}

json Login(const Call& call) {
    return SignIn(call, false);
}

json Register(const Call& call) {
    return SignIn(call, true);
}

json Link(const Call& call) {
    call.store.accounts.Link(call.player, call.Kind(), call.LoginID());
    // Goes out as {"result":null}. The client needs the field to be there even where it ignores
    // the value.
    return nullptr;
}

json SetName(const Call& call) {
    const std::string name = call.Text("name");
    call.store.accounts.SetDisplayName(call.player, name);
    return name;
}

json GetTime(const Call& call) {
    return call.now.time_since_epoch().count();
}

json SetData(const Call& call) {
    Backend::Texts data;
    for (const auto& [key, value] : call.Field("data", json::value_t::object).items()) {
        Require(!key.empty() && key.size() <= MAX_NAME_BYTES, "a key is empty or too long");
        Require(value.is_string(), "data must be texts");
        data[key] = value.get<std::string>();
    }
    // Reached only when each entry has passed, so one bad key or value leaves the stored data as
    // it was.
    call.store.records.SetPlayerData(call.player, data);
    return nullptr;
}

json GetData(const Call& call) {
    return call.OnlyAskedKeys(call.store.records.PlayerData(call.player));
}

json GetTitleData(const Call& call) {
    return call.OnlyAskedKeys(call.store.records.TitleData());
}

json GetBalances(const Call& call) {
    return call.store.records.Balances(call.player);
}

json AddCurrency(const Call& call) {
    return call.store.records.ChangeBalance(call.player, call.Name("currency"), call.Count("amount"));
}

json SubtractCurrency(const Call& call) {
    // The negation cannot overflow, as Count returns 0 to 2147483647.
    return call.store.records.ChangeBalance(call.player, call.Name("currency"), -call.Count("amount"));
}

// The game's tables hold everything that is for sale, so the catalogue is empty.
json GetCatalog(const Call&) {
    return json::array();
}

json CallFunction(const Call& call) {
    // The name is read while the report is built, so a request without one gets INVALID_REQUEST
    // instead of UNKNOWN_FUNCTION.
    throw Refusal(BACKEND_ERROR::UNKNOWN_FUNCTION, "there is no server function " + call.Name("name"));
}

json SetStatistic(const Call& call) {
    call.store.leaderboards.Submit(call.player, call.Name("name"), call.Count("value"));
    return nullptr;
}

json WriteBoard(const Backend::Board& board) {
    json entries = json::array();
    for (const RankEntry& entry : board) {
        entries.push_back({{"player", entry._playerID},
                           {"name", entry._displayName},
                           {"position", entry._position},
                           {"value", entry._value}});
    }
    return entries;
}

json GetTopBoard(const Call& call) {
    return WriteBoard(call.store.leaderboards.Top(call.Name("name"), call.Count("count", MAX_BOARD_ENTRIES)));
}

json GetBoardAround(const Call& call) {
    return WriteBoard(call.store.leaderboards.Around(call.Name("name"), call.Name("player")));
}

enum class OPEN_TO { ANYONE, PLAYERS };

struct Operation {
    std::string_view name;
    OPEN_TO openTo;
    WRITES writes;
    json (*serve)(const Call&);
};

// A lost session costs one more login and a lost statistic comes again with the next stage, so neither
// waits for the disk. The time is open to anyone because the game asks for it silently, and its clock
// would stand still if an expired session could refuse it.
constexpr Operation OPERATIONS[] = {
    {"login", OPEN_TO::ANYONE, WRITES::LIGHTLY, Login},
    {"register", OPEN_TO::ANYONE, WRITES::DURABLY, Register},
    {"get_time", OPEN_TO::ANYONE, WRITES::NOTHING, GetTime},
    {"link", OPEN_TO::PLAYERS, WRITES::DURABLY, Link},
    {"set_name", OPEN_TO::PLAYERS, WRITES::DURABLY, SetName},
    {"set_data", OPEN_TO::PLAYERS, WRITES::DURABLY, SetData},
    {"get_data", OPEN_TO::PLAYERS, WRITES::NOTHING, GetData},
    {"get_title_data", OPEN_TO::PLAYERS, WRITES::NOTHING, GetTitleData},
    {"get_balances", OPEN_TO::PLAYERS, WRITES::NOTHING, GetBalances},
    {"add_currency", OPEN_TO::PLAYERS, WRITES::DURABLY, AddCurrency},
    {"subtract_currency", OPEN_TO::PLAYERS, WRITES::DURABLY, SubtractCurrency},
    {"get_catalog", OPEN_TO::PLAYERS, WRITES::NOTHING, GetCatalog},
    {"call_function", OPEN_TO::PLAYERS, WRITES::NOTHING, CallFunction},
    {"set_statistic", OPEN_TO::PLAYERS, WRITES::LIGHTLY, SetStatistic},
    {"get_top_board", OPEN_TO::PLAYERS, WRITES::NOTHING, GetTopBoard},
    {"get_board_around", OPEN_TO::PLAYERS, WRITES::NOTHING, GetBoardAround},
};

// A few megabytes of brackets or digits would swell to a hundred as a tree, so the shape is bounded too.
json Parse(std::string_view text) {
    Require(text.size() <= MAX_REQUEST_BYTES, "the request is too large");
    int events = 0;
    const auto boundShape = [&events](int depth, json::parse_event_t, json&) {
        Require(depth <= MAX_NESTING && ++events <= MAX_JSON_EVENTS, "the request has too many parts");
        return true;
    };
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // is refused by the next line. A Refusal thrown from boundShape still gets out, and so ends
    // the parse before the rest of the tree is built.
    json request = json::parse(text, boundShape, false);
    Require(request.is_object(), "the request is not a JSON object");
    return request;
}

const Operation& OperationOf(const json& request) {
    const auto name = request.find("op");
    Require(name != request.end() && name->is_string(), "op is missing or of the wrong type");
    const auto operation =
        std::ranges::find(OPERATIONS, name->get_ref<const std::string&>(), &Operation::name);
    Require(operation != std::end(OPERATIONS), "unknown operation");
    return *operation;
}

json Serve(const Operation& operation, Call call) {
    // An exception from Authenticate or from the operation skips Commit, and the work is rolled
    // back. The token is checked inside the same transaction as the work it allows.
    Transaction transaction(call.store.database, operation.writes);
    if (operation.openTo == OPEN_TO::PLAYERS) {
        call.player = call.store.accounts.Authenticate(call.Text("token"), call.now);
    }
    json result = operation.serve(call);
    transaction.Commit();
    return result;
}

json ErrorAnswer(BACKEND_ERROR code, const char* report) {
    return {{"error", static_cast<int>(code)}, {"report", report}};
}

json CannotStoreAnswer() {
    return ErrorAnswer(BACKEND_ERROR::CANNOT_STORE, "the backend's disk is full or cannot be written");
}

json FaultAnswer(const std::exception& fault) {
    // The real cause goes to the log, while the client gets one of two general texts.
    Log::Error("Backend fault: {}", fault.what());
    const auto* database = dynamic_cast<const DatabaseError*>(&fault);
    if (database && database->IsStorage()) return CannotStoreAnswer();
    return ErrorAnswer(BACKEND_ERROR::SERVER_FAULT, "the backend could not serve the request");
}

std::string Text(const json& answer) {
    // Bytes that are not valid UTF-8 are replaced, where the default would throw. Handle calls
    // this outside its try block, so an exception from here would reach its caller.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string RequestHandler::Handle(std::string_view text, std::chrono::sys_seconds now,
                                   std::string_view address) {
    json answer;
    try {
        const json request = Parse(text);
        const Operation& operation = OperationOf(request);
        // Each connection has its own mutex, so a read does not wait for the lock of a durable
        // write. Parsing and lookup come before the lock, and a malformed request therefore holds
        // nobody up.
        Connection& connection = operation.writes == WRITES::NOTHING ? _reader : _writer;
        const std::scoped_lock lock(connection.mutex);
        // Register writes, so the writer's mutex is held here, and that is what guards the counts.
        // The attempt is counted before it is served, so one that is refused later still uses up a
        // place.
        if (operation.serve == Register && !address.empty()) CountRegistration(address, now);
        answer = {{"result", Serve(operation, {connection.store, request, now})}};
    } catch (const Refusal& refusal) {
        // A Refusal is also a std::exception. Caught second, it would be logged as a fault and
        // lose its code and text.
        answer = ErrorAnswer(refusal.Code(), refusal.what());
    } catch (const std::exception& fault) {
        answer = FaultAnswer(fault);
    }
    return Text(answer);
}

void RequestHandler::CountRegistration(std::string_view address, std::chrono::sys_seconds now) {
    // Counts by hours of the clock, not by the last sixty minutes: second 7199 falls in hour 1 and
    // second 7200 in hour 2, where each address starts again from 0. Clearing the map also keeps
    // it from growing with addresses seen long ago.
    const int64_t hour = now.time_since_epoch().count() / SECONDS_AN_HOUR;
    if (hour != _registrationHour) {
        _registrations.clear();
        _registrationHour = hour;
    }
    auto counted = _registrations.find(address);
    if (counted == _registrations.end()) counted = _registrations.emplace(address, 0).first;
    // Tested before counting, so counts 0 to 19 pass and the 21st attempt within the hour is the
    // first to be refused.
    if (counted->second == REGISTRATIONS_PER_ADDRESS_AN_HOUR) {
        throw Refusal(BACKEND_ERROR::TOO_MANY_REQUESTS, "this address has made enough accounts for an hour");
    }
    ++counted->second;
}

std::string RequestHandler::CannotStore() {
    return Text(CannotStoreAnswer());
}

}  // namespace backend
