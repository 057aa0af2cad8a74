#pragma once

// The battle editor: builds battle setups from its settings and the design tables, without any game server, and
// starts them, replays stored battles, or posts them in bulk to the check service. See docs/battle_editor.md.

#include <optional>

#include "base/text/format_text.h"
#include "core/http/http.h"
#include "engine/object/component.h"
#include "flow/game_flow.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/battle_setup.h"
#include "script/fixed/number.h"
#include "simulation/records/legion_builder.h"
#include "tables/enums.h"

namespace legions {

class UIText;
struct g_battle;
struct g_battle_legions;

struct BattleEDPlayerSkill {
    std::uint8_t id = 0;
    std::uint8_t level = 0;
};

/// A computer-controlled legion row, turned into editor data.
struct BattleEDHeroState_NPC {
    int heroID = 0;
    std::uint8_t level = 1;
    std::uint8_t stage = 1;
    std::uint32_t actively_skill_id = 0;
    std::uint8_t actively_level = 1;
    std::uint32_t passively_skill0_id = 0;
    std::uint32_t passively_skill1_id = 0;
    std::uint32_t passively_skill2_id = 0;
    std::uint32_t passively_skill3_id = 0;
    std::uint8_t passively_skill0_level = 1;
    std::uint8_t passively_skill1_level = 1;
    std::uint8_t passively_skill2_level = 1;
    std::uint8_t passively_skill3_level = 1;
    bool hero_isShowkilledAnim = false;
    std::string npcHeroName;
    std::string npcHeroIcon;
    std::string npcSoldierModel;
};

/// The editor object of the editor scene. Its settings come from the scene's template and from the test panel.
class BattleED final : public Component {
public:
    static constexpr int slotCount = 15;

    void describe(Fields& f) override;

    /// The editor of the running scene, or null.
    static BattleED* current();
    /// The battle tools run only in their own scenes, never inside the game.
    static bool isEdirorContext() { return false; }

    // Setups (battle_ed_setup.cpp).

    /// The free or first-battle setup, or the one read from the setup file; none when that file does not decode.
    std::optional<cs_battle_field_info> getBFInfo();
    /// The stage setup of `battleId`.
    cs_battle_field_info getBattleInfo();
    std::optional<cs_battle_pvp_info> getPVPInfo();
    /// The stage setup when `battleId` is set, else `getBFInfo`.
    std::optional<cs_battle_field_info> buildSetup();
    std::vector<std::uint8_t> getRandomPool() const;
    BattleEDHero getBattleEDHero(const BattleEDHeroState_NPC& npc) const;
    cs_battle_legion_info getCSBattleLegionInfo(const BattleEDHero& hero, int line, int row) const;

    const g_battle& battleInfo();
    const std::vector<const g_battle_legions*>& battleLegionsInfoL();
    const std::vector<BattleEDHeroState_NPC>& npcHeros();
    const std::vector<BattleEDHeroState_NPC>& scriptReinforcementHeros();

    /// The name of the stored replay and of the dumped setup: the tools' setting, or the scene's own.
    std::string dumpFileName() const;
    /// Where the setup is dumped, beside the stored replay of the same name.
    std::filesystem::path setupFile() const;
    /// The folder of stored replays and setups.
    static std::filesystem::path battleErrorFolder();

    // Replay sources (battle_ed_replays.cpp). Each gives none, after logging why, for a record that does not decode.

    std::optional<cs_battle_replay_info> loadReplayFromFile() const;
    std::optional<cs_battle_replay_info> loadReplayFromCsv() const;
    std::optional<cs_battle_replay_info> loadReplayFromJsonFile() const;

    // Verification (battle_ed_verify.cpp).

    /// Posts `cycle` cycles of `m_ServerVerifyCount` verifications of a freshly built setup each to the check service.
    Routine waitReault();
    /// Starts `waitReault`, unless a verification runs already.
    void startVerifying();
    bool isVerifying() const { return static_cast<bool>(verifying_); }
    void setDeviceInfo();
    /// Logs and gives the log line of the running verification.
    std::string logVerifyCommonInfo() const;
    void checkRemain(const cs_battle_result& result);
    static FP::Number getResidueHP(const std::vector<cs_battle_legion_remainInfo>& legions);
    void writeDB(const Bytes& posted, const std::string& logInfo, int number);
    std::string checkServerUrl() const;

    int cycle_ = 1;
    int m_ServerVerifyCount_ = 1;
    int result_off_win = 0;
    int result_def_win = 0;
    int result_draw = 0;
    int result_defeated = 0;
    int result_wwwError = 0;
    bool remainInfoFirstAssignment_ = false;
    cs_battle_result battleResult_;
    std::string deviceInfo;

    // Start-up and the battle (battle_ed_start.cpp).

    void checkResourcesVersion();
    void updateResources();
    void showUI_updateResources();
    void hideUI_updateResources();
    /// Hands the editor over to the game manager, which starts its battle, or its verification when that is asked for.
    void initGame();
    /// The launch of the battle that the settings choose; none when its source has no record.
    std::optional<BattleEntry> battleEntry();
    /// Makes the editor verify instead of starting a battle.
    void verifyOnStart() { verifyOnStart_ = true; }

    // Settings, as the scene sets them.

    bool autoSkill = false;
    std::string battleCheckServerAddr;
    int cycle = 1;
    bool randomBAFromCurrent = false;
    bool randomBAFromStats = false;
    int m_ServerVerifyCount = 0;
    bool ServerVerifyWriteDB = false;
    bool DefLegionsMirror = false;
    bool checkRemainInfo = false;
    std::uint8_t battleType = 0;
    int battleId = 0;
    std::uint8_t win_condition_type = 1;
    int win_condition_value = 0;
    std::uint8_t data_collect_type = 0;
    int duration = 300;
    bool random = false;
    std::string random_string;
    std::string script;
    bool pvp = false;
    std::string serverAddr;
    bool isPlayerOff = false;
    std::string map;
    std::uint8_t player_level = 1;
    std::vector<BattleEDPlayerSkill> playerSkills;
    std::vector<BattleEDHero> mine, mine_reinforcement, enemy, enemy_reinforcement, script_legions;
    bool BFInfo_dump = false;
    bool BFInfo_loadFromFile = false;
    bool IsReplayerInfo = false;
    bool IsReplayerInfoForJson = false;
    std::uint64_t ReplayerTsForJson = 0;
    bool IsReplayerInfoForCsv = false;
    int ReplayerLineForcsv = 0;
    std::string CsvFileName;
    std::string BFInfo_dumpFileName = "BattleED_Dump";
    Ref<Node> resourcesUpdatePne;
    /// Shows the latest verification's log line, when the scene has it.
    Ref<UIText> verifyStatus;

private:
    void onCreate() override;
    void onStart() override;
    void checkResourcesVersion_();
    void offer(std::string_view key, void (BattleED::*step)(), const std::vector<FormatArg>& arguments = {});
    /// The duel source starts nothing here; it tells the developer why.
    std::optional<BattleEntry> refuseDuel();
    void onDestroy() override;

    // battle_ed_setup.cpp
    cs_battle_field_info firstBattleSetup(cs_battle_field_info record);
    cs_battle_field_info freeSetup(cs_battle_field_info record);
    cs_battle_player_info armyOf(bool isAttacker);
    cs_battle_player_info npcArmy(const std::vector<BattleEDHeroState_NPC>& heroes) const;
    std::vector<cs_battle_legion_info> npcLegionList(int id, bool forScriptLegions);
    void randomLineUp(std::vector<BattleEDHero>& slots) const;
    void clearBattleCaches();
    std::optional<cs_battle_field_info> readSetupFile() const;
    void dumpSetup(const cs_battle_field_info& record) const;
    std::vector<BattleEDHeroState_NPC> npcListOfCache(bool withPassiveLevels);

    // battle_ed_verify.cpp
    /// Ends the cycle; false when the verification failed.
    bool countReply(const HttpResponse& response);
    Routine doWriteDB_(Bytes posted, std::string logInfo, int number);

    RoutineHandle verifying_;
    bool verifyOnStart_ = false;
    const g_battle* battleInfo_ = nullptr;
    std::vector<const g_battle_legions*> battleLegionsInfoL_;
    bool battleLegionsFilled_ = false;
    std::optional<std::vector<BattleEDHeroState_NPC>> npcHeros_;
    std::optional<std::vector<BattleEDHeroState_NPC>> scriptReinforcementHeros_;
};

}  // namespace legions
