#include "battle_editor/test_battle_ed.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/templates/fields.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

TestBattleED* panelInUse = nullptr;

/// Text that is no whole number of the type's range is no value: the panel ignores it.
template <class Number>
std::optional<Number> numberIn(const Ref<TextField>& input) {
    const std::string& text = input->text();
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if (value < std::numeric_limits<Number>::min() || value > std::numeric_limits<Number>::max()) return std::nullopt;
    return static_cast<Number>(value);
}

}  // namespace

LEGIONS_COMPONENT(TestBattleEDHero);
LEGIONS_COMPONENT(TestBattleED);
LEGIONS_COMPONENT(TestBattleEDOptions);

void TestBattleEDHero::describe(Fields& f) {
    f.field("heroId", heroId_);
    f.field("heroLevel", heroLevel_);
    f.field("heroStage", heroStage_);
}

std::uint16_t TestBattleEDHero::GetId() const {
    return numberIn<std::uint16_t>(heroId_).value_or(0);
}

std::uint8_t TestBattleEDHero::GetLevel() const {
    return numberIn<std::uint8_t>(heroLevel_).value_or(1);
}

std::uint8_t TestBattleEDHero::GetStage() const {
    return numberIn<std::uint8_t>(heroStage_).value_or(1);
}

void TestBattleEDHero::SetId(std::uint16_t id) {
    heroId_->setText(std::to_string(id));
}

void TestBattleEDHero::SetLevel(std::uint8_t level) {
    heroLevel_->setText(std::to_string(level));
}

void TestBattleEDHero::SetStage(std::uint8_t stage) {
    heroStage_->setText(std::to_string(stage));
}

std::optional<BattleEDHero> TestBattleEDHero::GetEDHero() const {
    if (!numberIn<std::uint16_t>(heroId_)) return std::nullopt;
    return BattleEDHero{.id = GetId(),
                        .level = GetLevel(),
                        .stage = GetStage(),
                        .profession_level = 1,
                        .actively_level = 1,
                        .hero_isShowkilledAnim = false,
                        .soldier_loadDB = true,
                        .soldier_column = 6,
                        .soldier_num = 24,
                        .use_sprite = true,
                        .move_speed = 1};
}

void TestBattleED::describe(Fields& f) {
    f.field("edInst", edInst);
    f.field("mineEDHeroContainer", mineEDHeroContainer_);
    f.field("enemyEDHeroContainer", enemyEDHeroContainer_);
    f.field("edHero", edHero_);
    f.field("textureSize", textureSize_);
    f.field("cycles", cycles_);
    f.field("verifications", verifications_);
    f.field("consistency", consistency_);
    f.field("database", database_);
    f.field("mineDefaultHeros", _mineDefaultHeros);
    f.field("enemyDefaultHeros", _enemyDefaultHeros);
    f.method("ReadyOK", &TestBattleED::ReadyOK);
    f.method("Verify", &TestBattleED::Verify);
}

TestBattleED* TestBattleED::testEDInst() {
    return panelInUse;
}

void TestBattleED::onCreate() {
    panelInUse = this;
    edHero_->setActive(false);
}

void TestBattleED::onDestroy() {
    if (panelInUse == this) panelInUse = nullptr;
}

void TestBattleED::onStart() {
    for (const bool isMine : {true, false}) {
        for (Ref<TestBattleEDHero>& row : GetEDHeros(isMine)) {
            row = &copyOf(*edHero_, (isMine ? mineEDHeroContainer_ : enemyEDHeroContainer_).get());
            row->setActive(true);
        }
        fillRows(isMine);
    }
}

/// The editor's lists may be shorter than the rows: they grow to them.
void TestBattleED::fillRows(bool isMine) {
    std::vector<BattleEDHero>& slots = isMine ? edInst->mine : edInst->enemy;
    if (slots.size() < rowCount) slots.resize(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        TestBattleEDHero& row = *GetEDHeros(isMine)[i];
        row.SetId(static_cast<std::uint16_t>(slots[i].id));
        row.SetLevel(slots[i].level);
        row.SetStage(slots[i].stage);
    }
}

/// Only the hero, his level and his stage: what else the editor holds for a place stays as it is.
void TestBattleED::takeRows(bool isMine) {
    std::vector<BattleEDHero>& slots = isMine ? edInst->mine : edInst->enemy;
    if (slots.size() < rowCount) slots.resize(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        const TestBattleEDHero& row = *GetEDHeros(isMine)[i];
        slots[i].id = row.GetId();
        slots[i].level = row.GetLevel();
        slots[i].stage = row.GetStage();
    }
}

void TestBattleED::ReadyOK() {
    takeRows(true);
    takeRows(false);
    setActive(false);
    edInst->setActive(true);
}

void TestBattleED::Verify() {
    if (const auto count = numberIn<std::int32_t>(cycles_)) edInst->cycle = *count;
    if (const auto count = numberIn<std::int32_t>(verifications_)) edInst->m_ServerVerifyCount = *count;
    edInst->checkRemainInfo = consistency_->isOn();
    edInst->ServerVerifyWriteDB = database_->isOn();
    edInst->verifyOnStart();
    ReadyOK();
}

template <class Action>
void TestBattleED::forCounted(bool isMine, Action action) {
    for (int i = 0; i < countOf(isMine); ++i) action(*GetEDHeros(isMine)[i], i);
}

void TestBattleED::SetId(bool isMine, std::uint16_t id) {
    forCounted(isMine, [id](TestBattleEDHero& row, int) { row.SetId(id); });
}

void TestBattleED::SetLevel(bool isMine, std::uint8_t level) {
    forCounted(isMine, [level](TestBattleEDHero& row, int) { row.SetLevel(level); });
}

void TestBattleED::SetStage(bool isMine, std::uint8_t stage) {
    forCounted(isMine, [stage](TestBattleEDHero& row, int) { row.SetStage(stage); });
}

void TestBattleED::SetNum(bool isMine, int count) {
    countOf(isMine) = std::clamp(count, 0, rowCount);
    for (int i = countOf(isMine); i < rowCount; ++i) GetEDHeros(isMine)[i]->SetId(0);
}

void TestBattleED::SetDefault(bool isMine) {
    const std::vector<std::uint16_t>& defaults = isMine ? _mineDefaultHeros : _enemyDefaultHeros;
    forCounted(isMine, [&defaults](TestBattleEDHero& row, int i) {
        if (static_cast<std::size_t>(i) < defaults.size()) row.SetId(defaults[i]);
    });
}

void TestBattleED::AddSize(float width, float height) {
    constexpr double kilo = 1024;
    _textureSize += static_cast<std::uint64_t>(double{width} * double{height} * 4 / kilo / kilo);
    textureSize_->setText(std::to_string(_textureSize) + " MB");
}

void TestBattleEDOptions::describe(Fields& f) {
    f.field("testBattleED", testBattleED_);
    f.field("paramsInput", paramsInput_);
    f.field("isMine", isMine_);
    f.method("SetId", &TestBattleEDOptions::SetId);
    f.method("SetLv", &TestBattleEDOptions::SetLv);
    f.method("SetStage", &TestBattleEDOptions::SetStage);
    f.method("SetNum", &TestBattleEDOptions::SetNum);
    f.method("SetDefault", &TestBattleEDOptions::SetDefault);
}

void TestBattleEDOptions::SetId() {
    if (const auto id = numberIn<std::uint16_t>(paramsInput_)) testBattleED_->SetId(isMine_, *id);
}

void TestBattleEDOptions::SetLv() {
    if (const auto level = numberIn<std::uint8_t>(paramsInput_)) testBattleED_->SetLevel(isMine_, *level);
}

void TestBattleEDOptions::SetStage() {
    if (const auto stage = numberIn<std::uint8_t>(paramsInput_)) testBattleED_->SetStage(isMine_, *stage);
}

void TestBattleEDOptions::SetNum() {
    if (const auto count = numberIn<std::int32_t>(paramsInput_)) testBattleED_->SetNum(isMine_, *count);
}

void TestBattleEDOptions::SetDefault() {
    testBattleED_->SetDefault(isMine_);
}

}  // namespace legions
