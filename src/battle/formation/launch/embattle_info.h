#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/text/enum_names.h"
#include "battle/formation/panels/skill_tips_info.h"
#include "battle/runtime/battle_launch.h"
#include "heroes/heroes_fwd.h"
#include "player/state/outcome.h"
#include "protocol/enums.h"
#include "protocol/messages/battle_setup.h"

namespace legions {

class BattleData;
class StoryBattleState;
struct SelectOptions;

/// What a launch record holds of one mode, which only that mode's `ModeData` reads back.
class ModeRecord {
public:
    virtual ~ModeRecord() = default;
};

/// The heroes of one side by place (line + 5 * row); null for an empty place.
using LineUp = std::vector<HeroPtr>;

/// The launch record of one battle: a mode fills it in and calls `enter`. See docs/formation.md.
class EmbattleInfo final : public BattleLaunch, public std::enable_shared_from_this<EmbattleInfo> {
public:
    static constexpr int lines = 5;
    static constexpr int places = 15;

    /// A competition's battle: the score before it and the task it sets.
    struct Competition {
        int32_t curScore = 0;
        std::string taskDesc;
    };

    struct StoryBattle {
        std::shared_ptr<StoryBattleState> sbs;
        uint16_t battleId = 0;
    };

    /// The screen only edits a standing line-up, and hands it back without a battle.
    struct CustomEmbattle {
        enum class Type { arena, hegemony, pve };

        /// Text keys.
        std::string CustomEmbattleStartText;
        std::string CustomEmbattleTitle;
        std::string CustomEmbattleTitleDesc;
        bool CustomEmbattleAutoLegion = false;
        LineUp CustomEmbattleHeros;
        std::function<void(const cs_ba&)> CustomEmbattleCallback;
        uint8_t TeamId = 0;
        Type type = Type::arena;
        /// Which heroes the mode lets stand in the line-up, besides those that the screen's own rule leaves out;
        /// `replaced` is the hero of the place being filled, or null.
        std::function<bool(const HeroPtr& replaced, const HeroPtr& candidate)> Filter;
    };

    /// A duel between two players, whose battle record the server has sent already.
    struct PVP {
        /// The rival has left the battle.
        std::function<void()> peerDisconnCb;
        std::string map;
        cs_battle_pvp_info pvpInfo;
        BattleResultCallback resultCB;
        std::function<void()> disconnCb;
    };

    EmbattleInfo() = default;
    explicit EmbattleInfo(CustomEmbattle custom);
    /// Plays a recorded battle, without the formation screen.
    static std::shared_ptr<EmbattleInfo> ofReplay(const cs_battle_replay_info& replay, BattleResultCallback resultCB,
                                                  uint16_t battleId = 0);
    static std::shared_ptr<EmbattleInfo> ofFirstBattle(const cs_battle_replay_info& replay,
                                                       BattleResultCallback resultCB);
    /// That of the battle scene; throws outside it.
    static EmbattleInfo& current();

    /// Loads the battle's scenes and hands this record, which must be shared, to the battle manager.
    void enter(std::function<void()> entered = {});
    void start(bool isFully) override;
    bool startsAtOnce() const override { return BattleLaunch::startsAtOnce() || pvp.has_value(); }
    /// Leaves the battle scene; asks first, unless it is for an error or the mode never asks.
    void close(bool isErrorBack) const;
    static void close_();

    /// Shows the text of this key, and leaves when it is confirmed.
    static void showMessageBox(const std::string& key);
    /// The same for a refusal of the start, in its words.
    static void refuse(const Refusal& refusal);
    /// What a mode's start request answers: the battle begins, or its refusal is told as by `refuse`.
    VerdictWith<cs_battle_field_info> beginning() const;

    LineUp& localHeros() { return isOffensive ? offensive : defensive; }
    const LineUp& localHeros() const { return isOffensive ? offensive : defensive; }
    LineUp& remoteHeros() { return isOffensive ? defensive : offensive; }
    cs_ba battleArray() const;
    /// The place of the hero that the mode lends; 0 when there is none.
    uint8_t npcHeroPos() const;
    /// The g_battle id, also of a story battle; 0 for none.
    uint16_t stageBattleId() const;

    /// Heroes for display only, of a side of a battle record or of a stage's enemy.
    static LineUp cs_battle_player_info_to_heroState(const cs_battle_player_info& side);
    static LineUp npcHeros(const BattleData& battle);

    /// The heroes who went into the latest battle, for its result screen.
    static std::vector<HeroPtr>& battleHeroInfoL();

    LineUp offensive;
    LineUp defensive;
    LineUpTips remoteTipsInfo;
    /// Shown instead of the computed power, unless it is 0.
    uint32_t remotePower = 0;
    std::optional<StoryBattle> storyBattle;
    std::optional<Competition> competition;
    std::optional<CustomEmbattle> customEmbattle;
    /// Of a replay or the first battle.
    std::shared_ptr<const cs_battle_replay_info> replay;
    std::optional<PVP> pvp;
    /// The record of any other mode, put in and read by its `ModeData`.
    std::shared_ptr<ModeRecord> modeData;

private:
    void cacheBattleHeroL() const;
};

/// The record of one mode's battles, of the mode's own type. A mode keeps one, `const ModeData<ArenaLaunch>
/// arenaData;`, which puts it in a launch (`arenaData.put(*info, {...})`) and finds it again from the start to the
/// result
/// (`arenaData.in(info)`); it is null in a launch of another mode, whose record no other type can read.
template <class Data>
class ModeData {
public:
    void put(EmbattleInfo& info, Data data) const { info.modeData = std::make_shared<Held>(this, std::move(data)); }

    Data* in(const EmbattleInfo& info) const {
        auto* held = dynamic_cast<Held*>(info.modeData.get());
        return held && held->key == this ? &held->data : nullptr;
    }

    /// The same, kept alive for an answer that may come after the launch has gone.
    std::shared_ptr<Data> share(const EmbattleInfo& info) const {
        Data* data = in(info);
        return data ? std::shared_ptr<Data>(info.modeData, data) : nullptr;
    }

private:
    struct Held final : ModeRecord {
        Held(const ModeData* owner, Data record) : key(owner), data(std::move(record)) {}
        const ModeData* key;
        Data data;
    };
};

/// What a hero has left from earlier fights.
struct HeroCondition {
    /// A fraction.
    float hp = 1;
    /// Out of 100.
    float fury = 0;

    /// A legion's condition kept as raw fixed-point values; a legion without a most of health is whole.
    static HeroCondition ofRaw(int64_t hp, int64_t hpMax, int64_t fury);
    /// The fury that the hero's luck gives him as a battle begins.
    static float furyOfLuck(const HeroState& hero);
    /// The condition of the legion that stands at `place` of the side; a whole legion when none stands there.
    static HeroCondition ofLegionAt(const cs_battle_player_info& side, int place);
};

/// How the battles of one type start and are left. A mode keeps a static `BattleMode` for each of its types.
struct BattleModeRules {
    /// Asks for the battle record and hands it to the battle manager, or reports why it cannot.
    std::function<void(EmbattleInfo&, bool isFully)> start;
    /// What the formation screen's exit does instead of `close`.
    std::function<void(EmbattleInfo&)> exit{};
    bool asksBeforeLeaving = true;
    /// For a mode in which heroes do not start afresh.
    std::function<HeroCondition(const EmbattleInfo&, const HeroState&, bool isOffensive, int place)> condition{};
    /// The mode's own choices of the hero picker that the formation opens: which cards, and which heroes may go.
    std::function<void(const EmbattleInfo&, SelectOptions&)> picking{};
};

class BattleMode {
public:
    BattleMode(E_g_battle_type type, BattleModeRules rules);
    /// Null for a type that no mode has registered.
    static const BattleModeRules* find(E_g_battle_type type);
};

}  // namespace legions
