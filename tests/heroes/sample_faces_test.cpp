// The sample art gives every face and every story battle a picture of its own.

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/system/files.h"
#include "engine/graphics/sprite.h"
#include "support/base/folders.h"
#include "support/engine/engine_fixture.h"
#include "tables/index/table_loading.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

/// Someone shown with a face: a hero, a speaker of a talk, a side of a battle, a floor of the tower.
struct Wearer {
    std::string face;
    /// Where, for the message.
    std::string where;
    /// The key of the name shown beside the face.
    std::string name;
    /// The hero that the place shows, if it shows one.
    uint32_t hero = 0;
};

/// The player's own heroes, who are the first to own their faces.
std::vector<Wearer> playersHeroes() {
    std::vector<Wearer> heroes;
    for (const g_hero& hero : g_hero_k) {
        if (hero.isNPC == 0 && (hero.type == 0 || E_g_hero_type{hero.type} == E_g_hero_type::normal))
            heroes.push_back({hero.icon, "hero " + std::to_string(hero.id), hero.name1, hero.id});
    }
    return heroes;
}

/// The foes of the battles and whoever else a mode shows with a face and a name: its stages, floors, sides and camps.
std::vector<Wearer> foesAndStrangers() {
    std::vector<Wearer> shown;
    const auto add = [&](const std::string& face, const std::string& where, const std::string& name) {
        if (!face.empty() && face != "-") shown.push_back({face, where, name});
    };
    for (const g_battle& battle : g_battle_k)
        add(battle.faction_icon, "the foe of battle " + std::to_string(battle.id), battle.boss_name);
    for (const g_story_battle& battle : g_story_battle_k)
        add(battle.rhomb_icon, "the node of battle " + std::to_string(battle.battle_id),
            g_battle_k.at(battle.battle_id).boss_name);
    for (const g_battle_study& study : g_battle_study_k)
        add(study.faction_icon, "the foe of study " + std::to_string(study.id), study.remote_name);
    for (const g_climb& floor : g_climb_k) add(floor.icon, "floor " + std::to_string(floor.id), floor.name);
    for (const g_climb_event& event : g_climb_event_k)
        add(event.icon, "the tower's event " + std::to_string(event.id), event.name);
    for (const g_hegemony_faction& faction : g_hegemony_faction_k)
        add(faction.portrait_icon, "faction " + std::to_string(faction.id), faction.name);
    for (const g_jueZhan_camp& camp : g_jueZhan_camp_k)
        add(camp.hero_icon, "the decisive war's camp " + std::to_string(camp.id), camp.name);
    return shown;
}

/// Everyone else whom a talk, a side or a stage shows with a face and a name.
std::vector<Wearer> othersShownWithAFace() {
    std::vector<Wearer> shown;
    for (const g_talk& line : g_talk_k) {
        if (!line.name.empty() && line.name != "-" && !line.portrait.empty() && line.portrait != "-")
            shown.push_back(
                {line.portrait, "talk " + std::to_string(line.id) + "." + std::to_string(line.index), line.name});
    }
    for (const g_hero& hero : g_hero_k) {
        if (hero.isNPC != 0 && !hero.icon.empty() && hero.icon != "-")
            shown.push_back({hero.icon, "the computer's hero " + std::to_string(hero.id), hero.name1});
    }
    const std::vector<Wearer> foes = foesAndStrangers();
    shown.insert(shown.end(), foes.begin(), foes.end());
    for (const g_hero_rmb_gift& gift : g_hero_rmb_gift_k) {
        for (const std::string& face : {gift.big_icon, gift.small_icon})
            shown.push_back({face, "the gift of hero " + std::to_string(gift.hero_id), {}, gift.hero_id});
    }
    return shown;
}

/// What a face of the sheet is drawn of, its colours aside: the shape of its head, what it wears on it, its hair,
/// its beard and the marks on it (a scar, a patch, a mask, paint).
struct Drawing {
    std::string head, headgear, hair, beard;
    std::set<std::string> marks;

    /// The outline that tells a face from afar.
    auto outline() const { return std::tie(head, headgear, hair); }
    /// In how many of its parts it differs from another.
    int differences(const Drawing& other) const {
        return (head != other.head) + (headgear != other.headgear) + (hair != other.hair) + (beard != other.beard) +
               (marks != other.marks);
    }
};

/// The drawings of the faces of the sheet of portraits, by their names.
std::map<std::string, Drawing> drawingsOfTheFaces() {
    const std::string sheet = readFile(checkoutFolder() / "content/art/sprites/portraits.svg").value_or("");
    std::map<std::string, Drawing> drawings;
    const std::string_view symbolStart = "<symbol id=\"", use = "href=\"#";
    for (size_t at = sheet.find(symbolStart); at != std::string::npos; at = sheet.find(symbolStart, at)) {
        at += symbolStart.size();
        const std::string name = sheet.substr(at, sheet.find('"', at) - at);
        const size_t end = sheet.find("</symbol>", at);
        Drawing& drawing = drawings[name];
        for (size_t part = sheet.find(use, at); part < end; part = sheet.find(use, part)) {
            part += use.size();
            const std::string piece = sheet.substr(part, sheet.find('"', part) - part);
            if (piece.starts_with("head")) {
                drawing.head = piece;
            } else if (piece == "hair_long") {
                drawing.hair = piece;
            } else if (piece.starts_with("hat_") || piece.starts_with("hair_")) {
                drawing.headgear = piece;
            } else if (piece.starts_with("beard_")) {
                drawing.beard = piece;
            } else if (!piece.starts_with("bust_") && !piece.starts_with("look_")) {
                drawing.marks.insert(piece);
            }
        }
    }
    return drawings;
}

class SampleFaces : public EngineFixture {
protected:
    SampleFaces() { loadAllTables(packedContentFolder() / "resources"); }
};

// A face belongs to the first who wears it with a name of his own: a hero of the player, else the first speaker of a
// talk. Nobody else, and no side or stage, may wear it; a group of foes may share a face that nobody owns.
TEST_F(SampleFaces, NoTalkSideOrStageWearsTheFaceOfAnotherNamedPerson) {
    std::map<std::string, Wearer> owners;
    for (const Wearer& hero : playersHeroes()) owners.emplace(hero.face, hero);
    ASSERT_GE(owners.size(), 20u);
    const std::vector<Wearer> others = othersShownWithAFace();
    for (const Wearer& other : others) {
        if (other.where.starts_with("talk ")) owners.emplace(other.face, other);
    }
    const auto isOwner = [](const Wearer& owner, const Wearer& other) {
        if (owner.hero != 0 && other.hero == owner.hero) return true;
        return !other.name.empty() && Localization::findLocText(other.name) == Localization::findLocText(owner.name);
    };
    for (const Wearer& other : others) {
        EXPECT_NE(Sprite::find(other.face), nullptr)
            << other.where << " wears " << other.face << ", which is not drawn";
        const auto owner = owners.find(other.face);
        if (owner != owners.end() && !isOwner(owner->second, other)) {
            ADD_FAILURE() << other.where << " (" << Localization::findLocText(other.name) << ") wears " << other.face
                          << ", the face of " << owner->second.where << " ("
                          << Localization::findLocText(owner->second.name) << ")";
        }
    }
}

TEST_F(SampleFaces, EveryStoryBattleHasAPictureOfItsOwn) {
    std::map<std::string, uint16_t> shown;
    ASSERT_GE(g_story_battle_k.size(), 30u);
    for (const g_story_battle& battle : g_story_battle_k) {
        EXPECT_NE(Sprite::find(battle.icon), nullptr) << battle.icon << " is not drawn";
        const auto [first, isNew] = shown.emplace(battle.icon, battle.battle_id);
        EXPECT_TRUE(isNew) << "battles " << first->second << " and " << battle.battle_id << " show " << battle.icon;
    }
}

// 1-1 to 1-4 showed one red-headband bandit, and three chapters so: each battle's foe has a face of his own, but a
// leader who comes back to fight again keeps his.
TEST_F(SampleFaces, EveryStoryBattlesFoeHasAFaceOfItsOwnButALeaderKeepsHis) {
    std::map<std::string, const g_story_battle*> worn;
    const auto leaderOf = [](const g_story_battle& battle) {
        return battle.is_boss != 0 ? Localization::findLocText(g_battle_k.at(battle.battle_id).boss_name) : "";
    };
    for (const g_story_battle& battle : g_story_battle_k) {
        EXPECT_EQ(g_battle_k.at(battle.battle_id).faction_icon, battle.rhomb_icon)
            << "the foe of battle " << battle.battle_id << " wears another face on the formation screen";
        const auto [first, isNew] = worn.emplace(battle.rhomb_icon, &battle);
        const std::string leader = leaderOf(battle);
        EXPECT_TRUE(isNew || (!leader.empty() && leader == leaderOf(*first->second)))
            << "battles " << first->second->battle_id << " and " << battle.battle_id << " show " << battle.rhomb_icon;
    }
}

TEST_F(SampleFaces, EveryFloorOfTheTowerHasAFaceOfItsOwn) {
    std::map<std::string, uint32_t> worn;
    for (const g_climb& floor : g_climb_k) {
        EXPECT_EQ(g_battle_k.at(floor.battle_id).faction_icon, floor.icon)
            << "the foe of floor " << floor.id << " wears another face on the formation screen";
        const auto [first, isNew] = worn.emplace(floor.icon, floor.id);
        EXPECT_TRUE(isNew) << "floors " << first->second << " and " << floor.id << " show " << floor.icon;
    }
}

// 2-3 and 3-1 showed one drawing in other colours, 2-5 the chief of 1-5 again, and a plumed helmet stood on many a foe,
// told apart by a scar or a beard. A foe's face has an outline of its own; under the same headgear it differs in the
// shape of its head and in one more part.
TEST_F(SampleFaces, NoTwoFoesWearOneDrawing) {
    const std::map<std::string, Drawing> drawings = drawingsOfTheFaces();
    std::map<std::string, std::string> worn;  // face, where
    for (const Wearer& foe : foesAndStrangers()) worn.emplace(foe.face, foe.where);
    ASSERT_GE(worn.size(), 50u);
    for (auto one = worn.begin(); one != worn.end(); ++one) {
        ASSERT_TRUE(drawings.contains(one->first)) << one->first << " is not drawn";
        const Drawing& drawing = drawings.at(one->first);
        for (auto other = std::next(one); other != worn.end(); ++other) {
            const Drawing& otherDrawing = drawings.at(other->first);
            const bool sameHeadgear = drawing.headgear == otherDrawing.headgear;
            EXPECT_TRUE(drawing.outline() != otherDrawing.outline() &&
                        (!sameHeadgear || drawing.differences(otherDrawing) >= 2))
                << one->second << " (" << one->first << ") and " << other->second << " (" << other->first
                << ") wear one drawing: " << drawing.headgear << " on " << drawing.head;
        }
    }
}

}  // namespace
}  // namespace legions
