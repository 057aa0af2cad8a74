/*
 * Turns the key of a talk line into its local text and fills in the placeholders about the player.
 * The text is worked through from left to right, and what has been put in is not searched again.
 */
#include <regex>

#include "core/text/string_util.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "player/talk/talk_data.h"
#include "ui/text/rich_text_util.h"

namespace legions {
namespace {

/// An unknown placeholder stays as it is written; the player's name is text, never markup.
std::string replacementOf(const std::smatch& placeholder) {
    const std::string key = placeholder[1];
    const MineInfo& player = PlayerState::current().playerInfo();
    if (key == "player_name") return RichTextUtil::Inert(player.name());
    if (!key.starts_with("player_address")) return placeholder[0];
    // For gender 0, "{player_address_2}" looks up the text "player_address_2_male".
    return StringUtil::ToLocal(key + (player.gender() == 0 ? "_male" : "_female"));
}

}  // namespace

std::string UI_Talk::DoContentSpecialKey(std::string_view key) {
    static const std::regex SpecialKeyRegex(R"(\{(player_[a-zA-Z]*_?\d?)\})");
    std::string done;
    std::string rest = StringUtil::ToLocal(key);
    // The match points into rest, so the prefix and the replacement must be taken before rest is
    // overwritten.
    for (std::smatch match; std::regex_search(rest, match, SpecialKeyRegex); rest = match.suffix())
        done += match.prefix().str() + replacementOf(match);
    return done + rest;
}

}  // namespace legions
