#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "protocol/catalogue/record_info.h"

namespace legions {

/// The most entries of a list field that a peer reads in one record.
template <codec::Record T>
std::uint32_t mostEntriesOf(std::string_view field) {
    const FieldInfo* found = T::recordInfo().find(field);
    if (!found || !found->isList) fail("{} has no list {}", T::recordInfo().name, field);
    return found->maximum;
}

namespace detail {

template <cs_request_type Type, class MakeParam>
struct Turns {
    std::vector<std::uint64_t> left;
    std::uint32_t most;
    MakeParam makeParam;
    VerdictWith<cs_rewards> answered;
    RefusalWords words;
    cs_rewards gained;
};

template <cs_request_type Type, class MakeParam>
void sendTurn(std::shared_ptr<Turns<Type, MakeParam>> turns) {
    const auto cut = turns->left.begin() + std::min<std::ptrdiff_t>(turns->most, std::ssize(turns->left));
    std::vector<std::uint64_t> these(turns->left.begin(), cut);
    turns->left.erase(turns->left.begin(), cut);
    request<Type>(
        turns->makeParam(std::move(these)),
        [turns](const Verdict& verdict, const cs_rewards& rewards) {
            turns->gained = RwdUtil::Combine(turns->gained, rewards);
            if (verdict.done() && !turns->left.empty()) return sendTurn(turns);
            if (turns->answered) turns->answered(verdict, turns->gained);
        },
        turns->words);
}

}  // namespace detail

/// A request over a list of guids that the server reads only up to `most` at a time, as the break-up of many pieces:
/// the list goes in turns, each sent after the answer to the one before, and the callback runs once, with the last
/// turn's verdict and the rewards of all turns answered. The check covers the whole list before the first turn.
template <cs_request_type Type, class MakeParam>
void requestInTurns(const Verdict& check, std::vector<std::uint64_t> guids, std::uint32_t most, MakeParam makeParam,
                    VerdictWith<cs_rewards> answered, RefusalWords words) {
    if (check.refused() || guids.size() <= most)
        return requestIf<Type>(check, makeParam(std::move(guids)), std::move(answered), words);
    detail::sendTurn(std::make_shared<detail::Turns<Type, MakeParam>>(
        detail::Turns<Type, MakeParam>{std::move(guids), most, std::move(makeParam), std::move(answered), words, {}}));
}

}  // namespace legions
