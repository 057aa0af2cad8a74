#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "base/text/strings.h"
#include "tables/checks/row_values.h"
#include "tables/enums.h"
#include "tables/index/table_loading.h"
#include "tables/table_catalogue.h"

namespace legions {
namespace {

/// A column's name without the number that tells columns of one kind apart: "need_item_1" is "need_item",
/// "rwd_battle_global_buff0" is "rwd_battle_global_buff".
std::string_view withoutItsNumber(std::string_view name) {
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    if (name.ends_with('_')) name.remove_suffix(1);
    return name;
}

/// The words of a column's name, in lower case: "periodRewards_id" is period, rewards, id.
std::vector<std::string> wordsOf(std::string_view fullName) {
    const std::string_view name = withoutItsNumber(fullName);
    std::vector<std::string> words(1);
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char letter = name[at];
        const bool startsWord = std::isupper(static_cast<unsigned char>(letter)) && at > 0 &&
                                std::islower(static_cast<unsigned char>(name[at - 1]));
        if (letter == '_' || startsWord) {
            if (!words.back().empty()) words.emplace_back();
            if (letter == '_') continue;
        }
        words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

/// A column whose name reads as naming a row of another table: an id, a reward set, a hero, an item, a box, a skill, a
/// buff, a profession, a faction, a function, a mount, a kind of soldiers, a stage or step of the guide, a talk. A
/// row's own "id", a text, a fraction and a member of an enumeration name none by their name.
bool nameReadsAsNamingRows(const FieldInfo& field) {
    const bool integral = field.kind <= FieldKind::I64;
    if (!integral || field.values != nullptr || field.name == "id") return false;
    const std::vector<std::string> words = wordsOf(field.name);
    const auto has = [&](std::string_view word) { return std::ranges::find(words, word) != words.end(); };
    const auto endsIn = [&](std::string_view before, std::string_view last) {
        return words.size() >= 2 && words[words.size() - 2] == before && words.back().starts_with(last);
    };
    static constexpr std::string_view lastWords[] = {"reward",  "rewards",  "rwd",  "item", "hero",
                                                     "box",     "skill",    "buff", "prof", "profession",
                                                     "faction", "function", "mount"};
    return has("id") || has("ids") || has("step") || has("talk") ||
           std::ranges::find(lastWords, words.back()) != std::end(lastWords) || endsIn("soldiers", "type") ||
           endsIn("soldier", "type") || endsIn("guide", "stage");
}

/// A table outside the load order is only a file format: nothing reads its rows, so they name nothing.
bool isLoaded(std::string_view table) {
    return std::ranges::any_of(tablesInLoadOrder(), [&](const TableBase* loaded) { return loaded->name() == table; });
}

bool hasOneKey(const RecordInfo& table) {
    return !table.key[0].empty() && table.key[1].empty();
}

/// A member of an enumeration by which another loaded table is keyed names that table's row, as a resource type
/// names its row of g_res_type. A table's only key is the row of the kind itself, which the rows grouped by the kind
/// do not name; but it names the row of a table of one key beside it, as a function's unlock names the function.
bool enumerationKeysAnotherTable(const RecordInfo& table, const FieldInfo& field) {
    if (field.values == nullptr) return false;
    const bool itsOnlyKey = field.name == table.key[0] && hasOneKey(table);
    return std::ranges::any_of(tablesRecords(), [&](const RecordInfo* other) {
        if (!other->isRow || other == &table || other->key[0].empty() || !isLoaded(other->name)) return false;
        return other->find(other->key[0])->values == field.values && (!itsOnlyKey || hasOneKey(*other));
    });
}

bool readsAsNamingRows(const RecordInfo& table, const FieldInfo& field) {
    return nameReadsAsNamingRows(field) || enumerationKeysAnotherTable(table, field);
}

/// Columns that read as naming rows and name none, each with its reason; "*.name" stands for a column of that name
/// in every table.
const std::map<std::string, std::string, std::less<>>& namesNoRow() {
    static const std::map<std::string, std::string, std::less<>> columns = {
        {"*.set_id", "the set of an activity's run, which the server's calendar gives; no table is keyed by it"},
        {"*.mail_id", "a mail of the server's own texts; no table of mails is loaded"},
        {"*.creator_mail_id", "a mail of the server's own texts; no table of mails is loaded"},
        {"*.win_mail_id", "a mail of the server's own texts; no table of mails is loaded"},
        {"*.fail_mail_id", "a mail of the server's own texts; no table of mails is loaded"},
        {"*.map_id", "a number of the maze's maps, which the maze's own rows share"},
        {"g_activity_loop_accumulate_consume_award.group_id", "the rows' own grouping into one round of the loop"},
        {"g_activity_loop_accumulate_pay_award.group_id", "the rows' own grouping into one round of the loop"},
        {"g_new_turnplate.group_id", "the key by which the turnplate's rows are grouped"},
        {"g_rewards_groupedRandom.system_id", "the key by which other tables name these draws"},
        {"g_rewards_groupedRandom_items.group_id", "the key by which g_rewards_groupedRandom names its items"},
        {"g_stunt.stunt_id", "the row's own key"},
        {"g_shop.goods_id", "the row's own key: a slot of the shop"},
        {"g_alliance_battle_npc.role_id", "the guard's number as a figure of the siege, not a row"},
        {"g_climb.is_show_box", "a switch"},
        {"g_climb_shop.need_climb_id", "a count of floors climbed"},
        {"g_competition.box_system_id", "read by nothing"},
        {"g_npc.mount", "read by nothing: the town's characters ride nothing"},
        {"g_hero_skill.template_id", "the family that a skill's versions share; no table is keyed by it"},
        {"g_hero_skill.is_passitively_skill", "a switch"},
        {"g_loading_tips.guide_stage", "a point of the guide that the tip waits for, compared with the player's"},
        // Members of an enumeration: a figure that only shares its type, a kind that no reader looks up, and one whose
        // missing row the readers take as none.
        {"g_hero.luck", "a figure of luck that the hero's properties add, not a kind of nature"},
        {"g_hero_skill.skill_classify", "the kind of monster whose card the skill belongs to; no reader wants its row"},
        {"g_alliance_maze_map.point_type", "the maze goes by the kind of point alone and looks up no row of it"},
        {"*.win_condition_type", "the battle goes by the condition alone and looks up no row of it"},
        {"g_explore_event.type", "the exploration goes by the kind of event alone and looks up no row of it"},
        {"g_explore_event.strategy", "the exploration goes by the strategy alone and looks up no row of it"},
        {"g_explore_item.type", "the exploration goes by the kind of item alone and looks up no row of it"},
        {"g_micropayments_reward.type", "the offers go by the kind of payment alone and look up no row of it"},
        {"g_mount.rarity", "the mounts go by the rarity alone and look up no row of it"},
        {"g_show_rewards.id", "the kind of rewards shown, by which these rows are grouped; no reader wants its row"},
        {"g_strong_way.type", "the ways to grow stronger go by their kind alone and look up no row of it"},
        {"g_item.rarity", "an item whose rarity has no row has no border and earns no coins when wished for"},
        {"g_hero.category", "a hero whose category has no row names none in his story"},
        {"g_mall.mall_type", "the mall's tabs are the rows of g_mall_type: a good of another type stands in none"},
        {"g_activity_type.id", "the activity itself, by which its rank board is found where it has one"},
        {"g_rank_activity.id",
         "the activity whose board it is, as the run names it; no reader wants its row from here"},
        {"g_function.id", "the function itself, by which its unlock, button and fold are found where it has them"},
        {"g_routine_type.id", "the kind of routine, by which its task is found where it has one"},
        {"g_voucher_task.refresh_type", "the vouchers' tasks go by how they refresh alone and look up no row of it"},
    };
    return columns;
}

std::string_view reasonFor(std::string_view table, std::string_view column) {
    const auto& listed = namesNoRow();
    for (const std::string& key : {fmt::format("{}.{}", table, column), fmt::format("*.{}", column)}) {
        if (const auto found = listed.find(key); found != listed.end()) return found->second;
    }
    return {};
}

/// A table added later is held to the rule too: a column whose name or enumeration says that it names rows of another
/// table either has the rule that checks it, or is listed with the reason why it names none.
TEST(ColumnRules, EveryColumnThatReadsAsNamingRowsIsCheckedOrListedWithItsReason) {
    std::vector<std::string> unchecked;
    for (const RecordInfo* table : tablesRecords()) {
        if (!table->isRow || !isLoaded(table->name)) continue;
        for (const FieldInfo& field : table->fields) {
            const bool ruled = !field.namesRowOf.empty() || !field.kindField.empty();
            if (ruled || !readsAsNamingRows(*table, field) || !reasonFor(table->name, field.name).empty()) continue;
            unchecked.push_back(fmt::format("{}.{}", table->name, field.name));
        }
    }
    EXPECT_TRUE(unchecked.empty()) << "Give each a rule (row TABLE[.COLUMN] [or NONE], reward by FIELD) or a reason:\n"
                                   << fmt::format("{}", fmt::join(unchecked, "\n"));
}

/// A number column named as a figure of its row ("value", "need_value", "argument", numbered or not) beside a column of
/// the row's kind may name a row of a table that the kind chooses. An amount of a resource, a property or a price is
/// the figure of the type column beside it, which names the row itself.
bool readsAsAFigureOfItsKind(const RecordInfo& table, const FieldInfo& field) {
    const bool integral = field.kind <= FieldKind::I64;
    const std::vector<std::string> words = wordsOf(field.name);
    if (!integral || field.values != nullptr || words.empty()) return false;
    const bool figure = words.back() == "value" || words.back() == "argument";
    static constexpr std::string_view amountsOf[] = {"res", "prop", "price"};
    const bool amount =
        words.size() >= 2 && std::ranges::find(amountsOf, words[words.size() - 2]) != std::end(amountsOf);
    if (!figure || amount) return false;
    return std::ranges::any_of(table.fields, [](const FieldInfo& kind) {
        const std::vector<std::string> kindWords = wordsOf(kind.name);
        return kind.values != nullptr && !kindWords.empty() &&
               (kindWords.back() == "type" || kindWords.back() == "strategy");
    });
}

/// Figures beside a kind that name no row, each with its reason.
const std::map<std::string, std::string, std::less<>>& figuresOfNoRow() {
    static const std::map<std::string, std::string, std::less<>> columns = {
        {"g_battle.win_condition_value0", "the figure that the battle's win condition counts to"},
        {"g_battle_study.win_condition_value0", "the figure that the study's win condition counts to"},
        {"g_battle.data_collect_value0", "what each unit of the data collected in the battle scores"},
        {"g_battle_study.data_collect_value0", "what each unit of the data collected in the study scores"},
        {"g_battle.data_collect_value1", "read by nothing"},
        {"g_battle_study.data_collect_value1", "read by nothing"},
        {"g_competition_task.value2", "a count that the task needs"},
        {"g_daily_task_activity.need_value", "the count that the task needs"},
        {"g_voucher_task.need_value", "the count that the task needs"},
        {"g_achievement.need_value", "the count that the achievement needs"},
        {"g_invite_rewards.need_value", "the level or the count of invitations that the tier needs"},
        {"g_sevenDay_activities.need_value_0", "the count, level or rank that the task needs"},
        {"g_sevenDay_activities.need_value_1", "a further count that the task needs"},
        {"g_new_exchange_activity.value", "how many times the exchange can be made"},
        {"g_trace.argument", "compared with what the player traces; no row is looked up by it"},
        {"g_itembox.value1", "read by nothing"},
        {"g_world_map.value1", "read by nothing"},
        {"g_soldiers_property.value", "the amount of its property"},
        {"g_soldiers_equip_property.value", "the amount of its property"},
        {"g_amass_aim.need_value1",
         "the index of the story battle that the first figure names with it, or a count, or a reward's type whose "
         "reward the aim's text names with a fallback"},
    };
    return columns;
}

/// The walk by names does not see a figure whose table its row's kind chooses: a bond's needs, a skill's condition.
TEST(ColumnRules, EveryFigureBesideAKindIsNamedByItOrListedWithItsReason) {
    std::vector<std::string> unchecked;
    for (const RecordInfo* table : tablesRecords()) {
        if (!table->isRow || !isLoaded(table->name)) continue;
        for (const FieldInfo& field : table->fields) {
            const bool ruled = !field.namesRowOf.empty() || !field.kindField.empty();
            if (ruled || !readsAsAFigureOfItsKind(*table, field) ||
                figuresOfNoRow().contains(fmt::format("{}.{}", table->name, field.name)))
                continue;
            unchecked.push_back(fmt::format("{}.{}", table->name, field.name));
        }
    }
    EXPECT_TRUE(unchecked.empty()) << "Give each a rule ([reward] by FIELD, row TABLE) or a reason:\n"
                                   << fmt::format("{}", fmt::join(unchecked, "\n"));

    // A listed column that has gained its rule, or is gone, leaves the list.
    for (const auto& [column, reason] : figuresOfNoRow()) {
        const auto dot = column.find('.');
        const auto table = std::ranges::find_if(tablesRecords(), [&](const RecordInfo* record) {
            return record->name == std::string_view(column).substr(0, dot);
        });
        ASSERT_NE(table, tablesRecords().end()) << column;
        const FieldInfo* field = (*table)->find(std::string_view(column).substr(dot + 1));
        EXPECT_TRUE(field && field->kindField.empty() && field->namesRowOf.empty() &&
                    readsAsAFigureOfItsKind(**table, *field))
            << column;
    }
}

/// A hero, a piece of gear or a treasure is a record a unit wherever it is given: a reward of a hundred million pieces
/// of gear left the server without an answer at 7.9 GB. Every count of a reward's type has a ceiling for those kinds.
TEST(ColumnRules, EveryCountOfARewardHasACeilingForTheKindsThatAreARecordAUnit) {
    const std::vector<std::string> recordKinds = {"hero", "hero_equip", "hero_magic_weapon"};
    std::vector<std::string> unchecked;
    for (const RecordInfo* table : tablesRecords()) {
        if (!table->isRow || !isLoaded(table->name)) continue;
        for (const FieldInfo& kind : table->fields) {
            if (kind.values != &enumInfo(E_g_reward_type{}) || !kind.name.ends_with("type") ||
                kind.name == table->key[0])
                continue;
            const FieldInfo* count = countBeside(*table, kind);
            if (count == nullptr) continue;
            const auto& range = count->range;
            const std::vector<std::string> kinds = range ? split(range->kinds, '|') : std::vector<std::string>{};
            const bool ceiled = range && range->kindField == kind.name &&
                                std::ranges::all_of(recordKinds, [&](const std::string& each) {
                                    return std::ranges::find(kinds, each) != kinds.end();
                                });
            if (!ceiled) unchecked.push_back(fmt::format("{}.{} by {}", table->name, count->name, kind.name));
        }
    }
    EXPECT_TRUE(unchecked.empty()) << "Give each \"in 1..N if KIND is hero|hero_equip|hero_magic_weapon\":\n"
                                   << fmt::format("{}", fmt::join(unchecked, "\n"));
}

}  // namespace
}  // namespace legions
