#pragma once

#include <array>

#include "battle_editor/battle_ed.h"

namespace legions {

class TextField;
class Toggle;
class UIText;

/// One row of the test panel: a hero of a line-up slot.
class TestBattleEDHero final : public Component {
public:
    void describe(Fields& f) override;

    /// 0 for text that is no such number.
    std::uint16_t GetId() const;
    std::uint8_t GetLevel() const;
    std::uint8_t GetStage() const;
    void SetId(std::uint16_t id);
    void SetLevel(std::uint8_t level);
    void SetStage(std::uint8_t stage);
    /// None while the id is empty or no number.
    std::optional<BattleEDHero> GetEDHero() const;

private:
    Ref<TextField> heroId_, heroLevel_, heroStage_;
};

/// The panel in front of the battle editor: nine heroes a side, options that set a value for the first rows of a
/// side, and the verification. Confirming it writes the rows into the editor, and starts that.
class TestBattleED final : public Component {
public:
    static constexpr int rowCount = 9;

    void describe(Fields& f) override;

    /// The panel in use, or null.
    static TestBattleED* testEDInst();

    void ReadyOK();
    /// Confirms the rows, and has the editor verify its setups instead of fighting one.
    void Verify();
    void SetId(bool isMine, std::uint16_t id);
    void SetLevel(bool isMine, std::uint8_t level);
    void SetStage(bool isMine, std::uint8_t stage);
    /// A count outside 0 to 9 is taken as the nearest of them.
    void SetNum(bool isMine, int count);
    void SetDefault(bool isMine);
    void AddSize(float width, float height);
    std::array<Ref<TestBattleEDHero>, rowCount>& GetEDHeros(bool isMine) {
        return isMine ? _mineEDHeros : _enemyEDHeros;
    }

    Ref<BattleED> edInst;
    std::vector<std::uint16_t> _mineDefaultHeros{11001, 11002, 11003, 11007, 11008, 11013, 11014, 11036, 11070};
    std::vector<std::uint16_t> _enemyDefaultHeros{12001, 12002, 12003, 12013, 12041, 12056, 13001, 13002, 13004};

private:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    int& countOf(bool isMine) { return isMine ? _mineEDHeroCount : _enemyEDHeroCount; }
    /// The first `count` rows of the side.
    template <class Action>
    void forCounted(bool isMine, Action action);
    void fillRows(bool isMine);
    void takeRows(bool isMine);

    Ref<Node> mineEDHeroContainer_, enemyEDHeroContainer_;
    Ref<TestBattleEDHero> edHero_;
    Ref<UIText> textureSize_;
    Ref<TextField> cycles_, verifications_;
    Ref<Toggle> consistency_, database_;
    int _mineEDHeroCount = rowCount;
    int _enemyEDHeroCount = rowCount;
    std::uint64_t _textureSize = 0;
    std::array<Ref<TestBattleEDHero>, rowCount> _mineEDHeros, _enemyEDHeros;
};

/// An option row of the panel: one input whose value goes to every counted row of a side.
class TestBattleEDOptions final : public Component {
public:
    void describe(Fields& f) override;

    void SetId();
    void SetLv();
    void SetStage();
    void SetNum();
    void SetDefault();

private:
    Ref<TestBattleED> testBattleED_;
    Ref<TextField> paramsInput_;
    bool isMine_ = true;
};

}  // namespace legions
