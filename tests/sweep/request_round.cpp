#include "sweep/request_round.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "localserver/feature.h"
#include "protocol/catalogue/record_json.h"
#include "protocol/records.h"

namespace legions::sweep {
namespace {

using localserver::Features;

/// Above the largest code of a request; checked when the round begins.
constexpr std::size_t kCodes = 512;
/// Every text of a parameter: the gift code of the sample content, which a name or a chat line takes as well.
constexpr const char* kText = "WELCOME";
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
constexpr int kDaysOfTheWeek = 7;

template <cs_request_type Type>
constexpr const RecordInfo* paramOf() {
    if constexpr (requires { typename RequestTypes<Type>::Param; }) {
        return &RequestParam<Type>::recordInfo();
    } else {
        return nullptr;
    }
}

/// The parameter of each request of the schema, by code; null for a code that has none declared.
template <std::size_t... Codes>
std::array<const RecordInfo* (*)(), kCodes> paramTable(std::index_sequence<Codes...>) {
    return {[]() -> const RecordInfo* { return paramOf<static_cast<cs_request_type>(Codes)>(); }...};
}

const RecordInfo* paramInfoOf(cs_request_type type) {
    static const auto table = paramTable(std::make_index_sequence<kCodes>());
    const auto code = static_cast<std::size_t>(type);
    if (code >= kCodes) fail("the request {} lies past the codes that the sweep knows", enumName(type));
    return table[code]();
}

/// A field's first two values in the snapshot, so that a list can name another hero than the field beside it.
using Values = std::vector<nlohmann::ordered_json>;
constexpr std::size_t kValuesKept = 2;

void keep(Values& values, const nlohmann::ordered_json& value) {
    if (values.size() < kValuesKept && std::ranges::find(values, value) == values.end()) values.push_back(value);
}

/// The first non-zero numbers of each field name anywhere in a record's JSON.
void gatherNumbers(const nlohmann::ordered_json& json, std::map<std::string, Values>& numbers) {
    if (json.is_array()) {
        for (const auto& entry : json) gatherNumbers(entry, numbers);
    } else if (json.is_object()) {
        for (const auto& [name, value] : json.items()) {
            if (value.is_number() && value != 0) keep(numbers[name], value);
            gatherNumbers(value, numbers);
        }
    }
}

/// The numbers of the sample rows, which `sampleNumbers` has gathered by name already.
void gatherSamples(const nlohmann::ordered_json& samples, std::map<std::string, Values>& numbers) {
    for (const auto& [name, values] : samples.items()) {
        for (const auto& value : values) keep(numbers[name], value);
    }
}

/// The parts of the snapshot whose numbers a request of a name with this word takes first: a hero's guid is another
/// than that of the hero's gear.
constexpr std::pair<std::string_view, std::string_view> kFirstPartOf[] = {
    {"equip", "hero_equip_l"}, {"weapon", "hero_magic_weapon_l"},
    {"mount", "mounts"},       {"riding", "mounts"},
    {"item", "items"},         {"card", "cards"},
};

/// What the snapshot says of the veteran, as numbers by the names of its fields.
class Guesses {
public:
    Guesses(const nlohmann::ordered_json& snapshot, std::string_view firstPart, const nlohmann::ordered_json& samples,
            bool samplesFirst) {
        if (samplesFirst) gatherSamples(samples, numbers_);
        if (!firstPart.empty())
            gatherNumbers(snapshot.value(std::string(firstPart), nlohmann::ordered_json()), numbers_);
        gatherNumbers(snapshot.value("heros", nlohmann::ordered_json()), numbers_);
        gatherNumbers(snapshot, numbers_);
        gatherSamples(samples, numbers_);
        if (const auto found = numbers_.find("guid"); found != numbers_.end()) guids_ = found->second;
    }

    /// The first value of the field's name, or for a list the second where there is one; a guid is a hero's unless
    /// the name says another.
    nlohmann::ordered_json numberFor(const FieldInfo& field) const {
        const std::string name(field.name);
        const bool another = field.isList;
        const auto pick = [&](const Values& values) { return values.at(another && values.size() > 1 ? 1 : 0); };
        if (const auto found = numbers_.find(name); found != numbers_.end()) return pick(found->second);
        const bool namesAGuid = name.find("guid") != std::string::npos || field.kind == FieldKind::U64;
        if (namesAGuid && !guids_.empty()) return pick(guids_);
        return 1;
    }

private:
    std::map<std::string, Values> numbers_;
    /// The heroes' guids.
    Values guids_;
};

/// The guesses for each request, by the part of the snapshot that its name points to.
class GuessesByRequest {
public:
    GuessesByRequest(const cs_player_state& snapshot, nlohmann::ordered_json samples)
        : snapshot_(nlohmann::ordered_json::parse(toJson(snapshot))), samples_(std::move(samples)) {}

    /// With `samplesFirst`, a name that both have takes the sample rows' number.
    const Guesses& of(cs_request_type type, bool samplesFirst) {
        const std::string name = enumName(type);
        std::string_view part;
        for (const auto& [word, first] : kFirstPartOf) {
            if (name.find(word) != std::string::npos) {
                part = first;
                break;
            }
        }
        const auto key = std::make_pair(part, samplesFirst);
        auto found = guesses_.find(key);
        if (found == guesses_.end()) found = guesses_.try_emplace(key, snapshot_, part, samples_, samplesFirst).first;
        return found->second;
    }

private:
    nlohmann::ordered_json snapshot_;
    nlohmann::ordered_json samples_;
    std::map<std::pair<std::string_view, bool>, Guesses> guesses_;
};

/// Requests that undo what the others need, as leaving the alliance that the round has founded, come last.
constexpr std::string_view kUndoingWords[] = {"leave",        "exit",   "quit",     "escape",    "retreat",
                                              "give_up",      "cancel", "transfer", "downgrade", "kick",
                                              "disintegrate", "delete", "logout"};

bool undoes(cs_request_type type) {
    const std::string name = enumName(type);
    return std::ranges::any_of(kUndoingWords,
                               [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

/// Every request that a feature serves, in the order of their codes but for those that undo what others need.
std::vector<cs_request_type> requestsInTurn() {
    std::vector<cs_request_type> first;
    std::vector<cs_request_type> last;
    for (const auto& [type, handler] : Features::all().requests) (undoes(type) ? last : first).push_back(type);
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

nlohmann::ordered_json plausible(const RecordInfo& type, const Guesses& guesses, int depth = 0);

nlohmann::ordered_json plausibleValue(const FieldInfo& field, const Guesses& guesses, int depth) {
    switch (field.kind) {
        case FieldKind::Record: return plausible(*field.record, guesses, depth + 1);
        case FieldKind::String: return kText;
        case FieldKind::Bool: return true;
        case FieldKind::Bytes: return nlohmann::ordered_json::array();
        case FieldKind::F32: return 1.0;
        default: {
            nlohmann::ordered_json number = guesses.numberFor(field);
            // A guess of another field's width may not fit this one.
            return field.kind == FieldKind::U8 || field.kind == FieldKind::I8 ? nlohmann::ordered_json(1) : number;
        }
    }
}

/// A parameter as a player's client would send it, as near as the snapshot tells.
nlohmann::ordered_json plausible(const RecordInfo& type, const Guesses& guesses, int depth) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (depth > 4) return json;
    for (const FieldInfo& field : type.fields) {
        if (field.isList && field.kind == FieldKind::Bytes) continue;
        nlohmann::ordered_json value = plausibleValue(field, guesses, depth);
        if (field.isList && field.kind != FieldKind::String) {
            json[std::string(field.name)] = field.maximum == 0 ? nlohmann::ordered_json::array()
                                                               : nlohmann::ordered_json::array({std::move(value)});
        } else {
            json[std::string(field.name)] = std::move(value);
        }
    }
    return json;
}

/// The plausible parameter, or none where a guess does not fit its field.
Bytes encodedOrEmpty(const RecordInfo& type, const nlohmann::ordered_json& json) {
    try {
        return encodeJsonText(type, json.dump());
    } catch (const RecordError&) {
        return encodeJsonText(type, "{}");
    }
}

bool isSuccess(cs_error error) {
    return error == cs_error::ok;
}

/// Asks by each try in turn until one succeeds, or by the one try chosen.
void ask(BareClient& client, cs_request_type type, std::optional<int> chosen, GuessesByRequest& guesses,
         RoundAnswers& round) {
    const RecordInfo* param = paramInfoOf(type);
    if (!param) return;
    const Bytes tries[] = {encodeJsonText(*param, "{}"),
                           encodedOrEmpty(*param, plausible(*param, guesses.of(type, false))),
                           encodedOrEmpty(*param, plausible(*param, guesses.of(type, true)))};
    const int first = chosen.value_or(0);
    const int last = chosen.value_or(static_cast<int>(std::size(tries)) - 1);
    for (int n = first; n <= last; ++n) {
        try {
            const cs_error answer = client.ask(type, tries[n]);
            round.answers[type] = answer;
            round.chosenTries[enumName(type)] = n;
            if (isSuccess(answer)) return;
        } catch (const std::exception&) {
            round.unanswered.push_back(type);
            return;
        }
    }
}

std::optional<int> chosenOf(const std::map<std::string, int>& chosenTries, cs_request_type type) {
    const auto found = chosenTries.find(enumName(type));
    return found == chosenTries.end() ? std::nullopt : std::optional<int>(found->second);
}

}  // namespace

int RoundAnswers::reached() const {
    int count = 0;
    for (const auto& [type, answer] : answers) count += answer != cs_error::COMMON_TIPS_invalid_request ? 1 : 0;
    return count;
}

int RoundAnswers::succeeded() const {
    int count = 0;
    for (const auto& [type, answer] : answers) count += isSuccess(answer) ? 1 : 0;
    return count;
}

RoundAnswers askEveryRequest(TestServer& server, const nlohmann::ordered_json& samples,
                             const std::map<std::string, int>& chosenTries) {
    RoundAnswers round;
    {
        BareClient client(server);
        GuessesByRequest guesses(client.logIn(), samples);
        for (const cs_request_type type : requestsInTurn())
            ask(client, type, chosenOf(chosenTries, type), guesses, round);
        client.close();
    }
    for (int day = 0; day < kDaysOfTheWeek; ++day) {
        server.with([](localserver::World& world) { world.advance(kDaySeconds); });
        server.step();
    }
    BareClient(server).logIn();
    return round;
}

}  // namespace legions::sweep
