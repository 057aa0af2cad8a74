/*
 * Gives scripts their access to a single legion: its display, its record, its stats, its combat
 * and its active skill. The binder converts the arguments first, so a lambda that takes a legion
 * by reference can rely on it being there, while one that takes a pointer handles a missing legion
 * itself. Most display calls are handed on as callbacks to a panel or a show cache, so what those
 * callbacks capture has to stay valid until they run. The only state kept here is the list of stat
 * sets, which the function that makes sets shares with the one that reads them.
 */
#include "base/text/format_text.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/scripting/host/host_binder.h"
#include "simulation/scripting/host/host_functions.h"
#include "simulation/view/display_math.h"
#include "tables/rows/hero.h"
#include "tables/rows/hero_skill.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

using FP::Number;
using Text = const std::string&;

bool checkPanel(const BattleLegion& bl, std::string_view function) {
    if (!bl.hasHudPanel()) BattleDebug::error(fmt::format("BattleError {}", function));
    return bl.hasHudPanel();
}

// True guarantees that the icon holds a value, which the callers rely on when they dereference it.
// The panel is tested first, so when both are missing only the panel is logged. Only nil is
// refused; an empty text passes.
bool checkIcon(const BattleLegion& bl, const OptionalText& icon, std::string_view function) {
    if (!checkPanel(bl, function)) return false;
    if (!icon) {
        BattleDebug::error(
            fmt::format("BattleError {} icon is null, Legion template_id:{}", function, bl.info().template_id));
    }
    return icon.has_value();
}

void showShieldText(BattleLegion& bl, Number amount) {
    // The test for a destroyed legion sits inside the callback, so it is made when the text is
    // shown and not when the script asks. The callback holds the legion by reference, so the
    // object itself must still exist then.
    bl.bf().showCache().present(CacheKind::showShieldText, [&bl, amount] {
        if (!bl.isDestroyed()) bl.bf().listeners().hudMgr->CreateShieldText(bl, std::to_string(amount.toInt()));
    });
}

void showSkillName(BattleLegion& bl, int skillId) {
    if (!checkPanel(bl, "bl_showSkillName")) return;
    // A negative id wraps around in the cast, -1 to 4294967295, and is looked up like any other
    // key. The error below prints the id as the script gave it.
    const g_hero_skill* skill = g_hero_skill_k.find(static_cast<std::uint32_t>(skillId));
    if (!skill) {
        return BattleDebug::error(
            fmt::format("BattleError bl_showSkillName : g_hero_skill not find key {}  BattleLegion template_id:{}",
                        skillId, bl.info().template_id));
    }
    // The callback keeps a pointer to the table row, not a copy, so the row must stay in place
    // until the panel has run it.
    bl.presentOnPanel(CacheKind::showSkillName, [skill](ILegionHud& hud) { hud.showSkillName(*skill); });
}

void showCultivation(BattleLegion& bl, Text key, int number) {
    // A battle without this setting is a normal case, so the call ends without a log line.
    if (!bl.bf().info().doesQingLongUpgradeHero) return;
    std::string text = Localization::findLocText(key);
    // A text without {0} is shown as it stands, and the number is then left out.
    if (text.find("{0}") != std::string::npos) text = formatText(text, number);
    const std::string hero = Localization::findLocText(g_hero_k.at(bl.info().template_id).name1);
    // The hero's name and the text are joined without a space, so any separator has to come from
    // the localized text.
    bl.bf().listeners().uiTipsMgr->ShowQingLongCultivate(hero + text);
}

// Takes the first hero cluster of the show. No show and no hero cluster both give zero angles,
// which a script cannot tell from a hero that really has them. As the answer depends on the show,
// no battle outcome should rest on it.
glm::vec3 heroAngles(const BattleLegion& bl) {
    if (!bl.show()) return glm::vec3(0.0f);
    for (const auto& cluster : bl.show()->clusterHandles()) {
        if (cluster->isHero()) return lookAngles(cluster->dir());
    }
    return glm::vec3(0.0f);
}

void registerDisplay(const HostBinder& api) {
    api.add("bl_addIcon", [](BattleLegion& bl, const OptionalText& icon) {
        if (checkIcon(bl, icon, "bl_addIcon")) bl.addIcon(*icon);
    });
    api.add("bl_removeIcon", [](BattleLegion& bl, const OptionalText& icon) {
        if (checkIcon(bl, icon, "bl_removeIcon")) bl.removeIcon(*icon);
    });
    api.add("bl_showShieldText", [](BattleLegion& bl, Number amount) { showShieldText(bl, amount); });
    // The key of a text to show, named at every strike of some abilities. The call keeps its own copy, made only
    // where somebody watches.
    api.add("bl_showText", [](BattleLegion& bl, ScriptName key, Text color) {
        // A missing panel is logged even when nobody watches; an unwatched legion by itself is no
        // error and ends the call quietly.
        if (!checkPanel(bl, "bl_showText") || !bl.isWatched()) return;
        bl.presentOnPanel(CacheKind::showText,
                          [key = std::string(key), color](ILegionHud& hud) { hud.showText(key, color); });
    });
    api.add("bl_showSkillName", [](BattleLegion& bl, int skillId) { showSkillName(bl, skillId); });
    api.add("bl_showText_qinglongCultivate",
            [](BattleLegion& bl, Text key, int number) { showCultivation(bl, key, number); });
    api.add("bl_getAxis", [](BattleLegion& bl) { return heroAngles(bl); });
    api.add("bl_setDisplaySettings",
            [](BattleLegion& bl, ScriptName key, bool value) { bl.setDisplaySettings(key, value); });
}

void registerRecord(const HostBinder& api) {
    const auto startGrid = [](BattleLegion& bl) { return std::pair<int, int>(bl.info().line, bl.info().line_row); };
    // The neutral pair makes a missing legion answer -1, -1 instead of the 0, 0 that the default
    // result would give.
    api.add("bl_getStartGrid", "BattleError bl_getStartGrid: bl is null", startGrid, std::pair(-1, -1));
    // The explicit int in these lambdas fixes the type that is pushed, whatever the type of the
    // record's field, and makes a missing legion read as 0.
    api.add("bl_getTemplateId", [](BattleLegion& bl) -> int { return bl.info().template_id; });
    api.add("bl_getAtkType", [](BattleLegion& bl) -> int { return bl.info().atk_type; });
    api.add("bl_getGender", [](BattleLegion& bl) -> int { return bl.info().gender; });
    api.add("bl_getFaction", [](BattleLegion& bl) -> int { return bl.info().faction; });
    api.add("bl_getCategory", [](BattleLegion& bl) -> int { return bl.info().category; });
    api.add("bl_getProf", [](BattleLegion& bl) -> int { return bl.info().prof; });
    api.add("bl_getSoldiersType", [](BattleLegion& bl) -> int { return bl.info().soldier_type; });
    api.add("bl_isMelee", [](BattleLegion& bl) { return bl.isMelee(); });
    api.add("bl_isReinforcement", [](BattleLegion& bl) { return bl.isReinforcement(); });
    api.add("bl_isMirrorLegion", [](BattleLegion& bl) { return bl.isMirrorLegion(); });
    // Answers whether the legion's player is the offensive one. The last argument makes a missing
    // legion read as offensive, where the default would be false.
    api.add(
        "bl_getPlayer", "BattleError bl_getPlayer", [](BattleLegion& bl) { return bl.player().isOffensive(); }, true);
    api.add("bl_getLine", [](BattleLegion& bl) { return bl.line(); });
}

// Each call makes a new list of sets, so a set's number holds only in the environment it was made
// in.
void registerStats(const HostBinder& api) {
    api.add("bl_getStat", [](BattleLegion& bl, StatID id) { return bl.getStat(id); });
    // A blow reads ten stats of its two sides: one call for each side spares eight. As in bl_getStat, a stat of a
    // missing legion, or one that does not exist, reads as 0.
    api.add("bl_getStats", [](BattleLegion* bl, ScriptStackOp& ids) {
        if (!bl) BattleDebug::error("BattleError bl_getStats");
        // The count is taken before the loop because reading ids lowers what remains.
        const int count = ids.remaining();
        if (!ids.makeRoom(count)) return PushedValues{};
        for (int i = 0; i < count; ++i) {
            const std::optional<StatID> id = ids.get_StatID(false);
            // A bad id still takes up its place. If the first and third of three ids read 10 and 7
            // and the second does not exist, the script gets 10, 0, 7.
            ids.push(bl && id ? bl->getStat(*id) : Number::N0);
        }
        // The values are already on the stack, so the result only says how many there are.
        return PushedValues{count};
    });
    // A blow reads the same stats thousands of times: a script names them once as a set, and then reads the set with
    // one number in place of their ids. Sets are numbered from 1; 0 is none.
    const auto sets = std::make_shared<std::vector<std::vector<StatID>>>();
    // The binder accepts only lambdas with a const call operator; the shared pointer is what lets
    // this one append to the list all the same.
    api.add("bl_statSet", [sets](ScriptStackOp& ids) {
        std::vector<StatID> set;
        while (ids.remaining() > 0) {
            const std::optional<StatID> id = ids.get_StatID(false);
            // One bad id gives up the whole set: nothing is stored and no number is used up. A
            // call without any ids, however, stores an empty set.
            if (!id) return 0;
            set.push_back(*id);
        }
        sets->push_back(std::move(set));
        // The size after appending is the new number, so the first set is 1 and lies at index 0.
        // Sets are never removed, which keeps earlier numbers valid, but naming the same stats
        // again makes another set.
        return static_cast<int>(sets->size());
    });
    // As bl_getStats, for the stats of a set; a set that does not exist gives nothing.
    api.add("bl_getStatSet", [sets](BattleLegion* bl, int number, ScriptStackOp& values) {
        // With two sets, 1 and 2 pass while 0 and 3 are refused. The lower bound matters because
        // number 0 would give an index below the first set.
        if (number < 1 || static_cast<std::size_t>(number) > sets->size()) {
            BattleDebug::error(fmt::format("BattleError bl_getStatSet: there is no set {}", number));
            return PushedValues{};
        }
        // The call goes on without a legion, so that the script still gets as many values as the
        // set has stats, all of them 0.
        if (!bl) BattleDebug::error("BattleError bl_getStatSet");
        const std::vector<StatID>& set = (*sets)[static_cast<std::size_t>(number) - 1];
        const int count = static_cast<int>(set.size());
        if (!values.makeRoom(count)) return PushedValues{};
        for (const StatID id : set) values.push(bl ? bl->getStat(id) : Number::N0);
        return PushedValues{count};
    });
    api.add("bl_getStatBase", [](BattleLegion& bl, StatID id) { return bl.getStatBase(id); });
    api.add("bl_setStatMod", [](BattleLegion& bl, StatID id, Number mod, Number time, ScriptName name) {
        bl.setStatMod(id, mod, time, name);
    });
    // Unlike bl_setStatMod, which passes an empty name on, this needs a name to find the modifier
    // by. The name also comes first here and last there.
    api.add("bl_resetStatMod", [](BattleLegion& bl, ScriptName name, StatID id, Number mod, Number time) {
        if (checkName(bl, name, "bl_resetStatMod name is null or empty!")) bl.resetStatMod(name, id, mod, time);
    });
}

void registerCombat(const HostBinder& api) {
    // A missing legion reads as false, the same as a dead one, but is logged as well.
    api.add("bl_isAlive", [](BattleLegion& bl) { return !bl.isDead(); });
    api.add("bl_getHp", [](BattleLegion& bl) { return bl.hp(); });
    api.add("bl_getTarget", [](BattleLegion& bl) { return bl.isMedic() ? bl.healTarget() : bl.attackTarget(); });
    api.add("bl_setNormalAttackDamageFunc",
            [](BattleLegion& bl, ScriptFunc strike) { bl.setNormalAttackDamageFunc(std::move(strike)); });
    // The attacker may be missing and is then passed on as null. The victim is tested here because
    // the binder does not look at whether a legion is destroyed.
    api.add("bl_evadeDamage", [](BattleObject* attacker, BattleLegion* victim) {
        if (!victim || victim->isDestroyed()) return BattleDebug::error("BattleError bu_evadeDamage");
        victim->evadeDamage(attacker);
    });
    api.add("bl_takeDamage", [](BattleLegion& attacker, BattleLegion& victim, Number amount, bool isCritical,
                                DamageType type) { victim.takeDamage(attacker, amount, isCritical, type); });
    // The type comes before the critical flag here, the reverse of the order in bl_takeDamage.
    api.add("bl_takeHeal", [](BattleLegion& source, BattleLegion& target, Number amount, DamageType type,
                              bool isCritical) { target.takeHeal(source, amount, type, isCritical); });
}

void registerActiveSkill(const HostBinder& api) {
    api.add("bl_getCurrentFury", [](BattleLegion& bl) { return bl.currentFury(); });
    // Fury is refused to a dead legion and the refusal logged; the calls around it that take a
    // plain reference also reach a dead one.
    api.add("bl_addFury", [](LivingLegion bl, Number amount) { bl->updateFury(amount); });
    api.add("bl_normalAttackAddFury", [](BattleLegion& bl) { bl.normalAttackAddFury(); });
    api.add("bl_setActiveSkillShowLayerFunc",
            [](BattleLegion& bl, ScriptFunc show) { bl.setActiveSkillShowLayerFunc(std::move(show)); });
    api.add("bl_setActiveSkillClosedTimer", "BattleError bl_activeSkillClosed",
            [](BattleLegion& bl, Number seconds) { bl.setActiveSkillClosedTimer(seconds); });
    // The skill counts as closed while the timer is above zero, so exactly 0 is open, and a
    // missing legion reads as not closed.
    api.add("bl_isActiveSkillClose", [](BattleLegion& bl) { return bl.activeSkillClosedTimer() > Number::N0; });
}

}  // namespace

void registerLegionFunctions(ScriptEnvironment& environment) {
    const HostBinder api(environment);
    registerDisplay(api);
    registerRecord(api);
    registerStats(api);
    registerCombat(api);
    registerActiveSkill(api);
}

}  // namespace legions
