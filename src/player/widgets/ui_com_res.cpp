/*
 * Shows an amount with its icon and unit, either filled once or kept in step with the player's own
 * value. A fill starts with Reset, which ends any following; the InitByMySelf methods wrap such a
 * fill in follow() and leave a listenType_ that says what to watch. Resources and numbers then
 * refresh by event, and energy by polling in update(). Resource and energy changes are compared
 * with hisValue_ and go through Tween_Update, which writes the value at once or pops up the
 * difference and rolls.
 */
#include "player/widgets/ui_com_res.h"

#include "core/text/color_util.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/energy/energy_state.h"
#include "player/widgets/ui_com_res_change.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/edition.h"
#include "ui/util/ui_tools.h"

namespace legions {

LEGIONS_COMPONENT(UI_ComRes);

namespace {

constexpr const char* kEnergyColor = "#FFFFFF";
constexpr float kRollSeconds = 1.5f;

/// The amounts that are written in one unit.
struct UnitRange {
    int64_t least;
    int64_t most;
    int64_t scale;
    const char* unitKey;
};

// The ranges run upwards and meet without a gap, which the rolling in Tween_Update relies on.
// 250,000 falls in the second and rolls as 25 of its unit.
constexpr UnitRange kUnitRanges[] = {
    {0, 99'999, 1, ""},
    {100'000, 99'999'999, 10'000, "UI_ResourceRetract_W"},
    {100'000'000, UINT32_MAX, 10'000'000, "UI_ResourceRetract_KW"},
};

std::string colored(const std::string& text, const std::string& color) {
    return color.empty() || text.empty() ? text : StringUtil::ToColor(text, color);
}

EnergyState& pool(E_g_energy_type type) {
    return PlayerState::current().feature<EnergyManager>().Energys(type);
}

uint32_t GetCurEnergyValue(E_g_energy_type type) {
    // An energy below zero would turn into a huge unsigned number, so it counts as 0.
    return static_cast<uint32_t>(std::max(pool(type).energy(), 0));
}

}  // namespace

void UI_ComRes::describe(Fields& f) {
    f.field("m_resIcon", resIcon_);
    f.field("m_count", count_);
    f.field("m_uint", unit_);
    f.field("m_Energy_MaxValue", energyMaxValue_);
    f.field("m_expIcon", expIcon_);
    f.field("m_Effect_Diamond", effectDiamond_);
    f.field("m_Effect_DiamondReal", effectDiamondReal_);
    f.field("m_template_Change", templateChange_);
    f.field("isRoutine", isRoutine_);
    f.field("follows", follows_);
}

void UI_ComRes::SetNumTextStyle(std::shared_ptr<UITextStyle> style) {
    count_->setStyle(numTextStyle_ = std::move(style));
}

void UI_ComRes::SetDescTextStyle(std::shared_ptr<UITextStyle> style) {
    unit_->setStyle(descTextStyle_ = std::move(style));
}

void UI_ComRes::SetNumMinSize(float width) {
    UiRect& rect = UiRect::of(*count_);
    RectPlacement placement = rect.placement();
    placement.minSize.x = width;
    rect.setPlacement(placement);
}

void UI_ComRes::Reset() {
    listenType_ = ComResListenType::None;
    energyMaxValue_.Clearup();
    // Keeps a roll still under way from writing over the next fill. hisValue_ is left for
    // showAmount to set.
    sequence_.kill();
}

void UI_ComRes::showIcon(const std::string& sprite) {
    resIcon_->setSprite(Sprite::find(sprite));
    resIcon_->setActive(true);
    expIcon_.Clearup();
}

void UI_ComRes::showAmount(uint32_t count, const std::string& color) {
    hisValue_ = count;
    count_->setActive(true);
    unit_->setActive(true);
    UITools::convertResourceCnt(*count_, *unit_, count, color);
}

void UI_ComRes::InitByRes(KeyPart type, uint32_t count) {
    Reset();
    const g_res_type& row = g_res_type_k.at(type);
    resType_ = E_g_res_type{row.id};
    showIcon(row.icon);
    showAmount(count, row.color);
    effectDiamond_.SetActive(!Edition::IsJapan && resType_ == E_g_res_type::diamond);
    effectDiamondReal_.SetActive(!Edition::IsJapan && resType_ == E_g_res_type::diamond_real);
}

void UI_ComRes::InitByResTypeOnly(KeyPart type) {
    InitByRes(type, 0);
    // With no value known, the next UpdateResource writes straight away without a roll, even for
    // 0, and showAmount turns the hidden texts on again.
    hisValue_.reset();
    count_->setActive(false);
    unit_->setActive(false);
}

void UI_ComRes::InitByExp(uint32_t count) {
    Reset();
    showAmount(count, isRoutine_ ? "" : "#02DC4D");
    expIcon_.SetActive(true);
    resIcon_->setActive(false);
}

void UI_ComRes::InitByDaily(uint32_t count) {
    Reset();
    showAmount(count, isRoutine_ ? "" : "#F2ECD6");
    showIcon("common_unit_routine_coin");
}

void UI_ComRes::InitByEnergy(E_g_energy_type type, std::optional<uint32_t> count, bool isShowMax, ComResListenType lt) {
    Reset();
    listenType_ = lt;
    energyType_ = type;
    const g_energy_type& row = g_energy_type_k.at(type);
    IsShowMaxEnergy(isShowMax, row.color);
    showIcon(row.icon);
    showAmount(count ? *count : GetCurEnergyValue(type), kEnergyColor);
}

void UI_ComRes::IsShowMaxEnergy(bool isShow, const std::string& color) {
    energyMaxValue_.SetActive(isShow);
    if (!isShow || !energyMaxValue_ || energyType_ == E_g_energy_type::jueZhan) return;
    energyMaxValue_.Comp<UIText>().setText(colored(fmt::format("/{}", pool(energyType_).energyMax()), color));
}

void UI_ComRes::InitByEnergy(NumberType type) {
    Reset();
    listenType_ = ComResListenType::Number;
    showIcon("common_number_" + enumName(type));
    UpdateByOwnNumber();
}

void UI_ComRes::follow(const std::function<void()>& fill) {
    TryClear();
    MarkBeReady();
    fill();
    // Appear picks its event by listenType_, which fill() sets, so listening can be tried only
    // after it.
    TryListen();
}

void UI_ComRes::InitByMySelf(E_g_res_type type, bool showChangeValueTween) {
    follow([&] {
        isShowChangeValueTween_ = showChangeValueTween;
        InitByRes(type, PlayerState::current().getResourceValue(type));
        // Has to come after InitByRes, whose Reset puts listenType_ back to None.
        listenType_ = ComResListenType::Res;
    });
}

void UI_ComRes::InitByMySelf(E_g_energy_type type, bool isShowMax) {
    // jueZhan is read once here and not polled in update().
    const bool polled = type != E_g_energy_type::jueZhan;
    follow([&] { InitByEnergy(type, {}, isShowMax, polled ? ComResListenType::Energy : ComResListenType::None); });
}

void UI_ComRes::InitByMySelf(NumberType type) {
    follow([&] { InitByEnergy(type); });
}

void UI_ComRes::Appear() {
    EventBehaviour::Appear();
    if (listenType_ == ComResListenType::Res)
        listen(PlayerState::current().eventPlayerCoinUpdate, &UI_ComRes::UpdateByOwnResource);
    // The hook may give no event. Energy is missing here because update() polls it.
    if (Event<>* bought = listenType_ == ComResListenType::Number ? eventPlayerNumberUpdate() : nullptr)
        listen(*bought, &UI_ComRes::UpdateByOwnNumber);
}

void UI_ComRes::onStart() {
    // The layout's choice gives way to a resource that code has already set.
    if (follows_ != E_g_res_type{} && resType_ == E_g_res_type{}) InitByMySelf(follows_);
}

void UI_ComRes::onEnable() {
    EventBehaviour::onEnable();
    switch (listenType_) {
        case ComResListenType::Number: return UpdateByOwnNumber();
        // Fills afresh from the purse, so a change made while this was disabled shows at once and
        // does not roll.
        case ComResListenType::Res: return InitByMySelf(resType_, isShowChangeValueTween_);
        case ComResListenType::Energy: return InitByEnergy(energyType_, {}, true, listenType_);
        case ComResListenType::None: return;
    }
}

void UI_ComRes::update() {
    if (listenType_ == ComResListenType::Energy && GameMgr::findPlayerState()) UpdateByOwnEnergy();
}

void UI_ComRes::UpdateByOwnEnergy() {
    const uint32_t energy = GetCurEnergyValue(energyType_);
    // hisValue_ takes the target as soon as a roll starts, so this check in update() does not
    // start the same roll again.
    if (hisValue_ != energy) Tween_Update(energy, kEnergyColor, true);
}

void UI_ComRes::UpdateByOwnNumber() {
    unit_->setActive(false);
    count_->setText(formatText("<color=#2CF959FF>{0}</color><color=#ffcc00>/{1}</color>", mazeTriesLeft(),
                               TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_times)));
}

void UI_ComRes::UpdateByOwnResource() {
    // A fixed amount may have been filled in since the subscription, and the purse must not
    // overwrite it.
    if (listenType_ != ComResListenType::Res) return;
    UpdateResource(resType_, PlayerState::current().getResourceValue(resType_), isShowChangeValueTween_);
}

void UI_ComRes::UpdateResource(E_g_res_type type, uint32_t value, bool isTween) {
    if (hisValue_ != value) Tween_Update(value, g_res_type_k.at(type).color, isTween);
}

void UI_ComRes::Tween_Update(uint32_t value, const std::string& fontColor, bool isTween) {
    sequence_.kill(true);
    if (!isTween || !hisValue_) return showAmount(value, fontColor);

    const int64_t from = *hisValue_;
    const int64_t to = value;
    sequence_ = Sequence(*this).appendInterval(Tween_ValueChanged(to - from));
    // Goes through the units in the direction of the change, with one roll of 1.5 seconds for each
    // unit touched. From 99,990 to 250,000 the first roll runs from 99,990 to 99,999 and the
    // second from 9 to 25 in units of 10,000. The way back is 25 to 10, then 99,999 to 99,990.
    for (size_t i = 0; i < std::size(kUnitRanges); ++i) {
        const UnitRange& range = kUnitRanges[from < to ? i : std::size(kUnitRanges) - 1 - i];
        // Skips a unit that lies wholly above or wholly below both values.
        if (std::max(from, to) < range.least || std::min(from, to) > range.most) continue;
        // On the way up a unit takes over from the last amount of the one before.
        const int64_t first = std::clamp(from, from < to ? range.least - 1 : range.least, range.most);
        sequence_.append(Tween_ValueRoll(first, std::clamp(to, range.least, range.most), range.scale, range.unitKey,
                                         fontColor, kRollSeconds));
    }
    hisValue_ = value;
}

Sequence UI_ComRes::Tween_ValueRoll(int64_t startValue, int64_t targetValue, int64_t uintScale,
                                    const std::string& locUint, const std::string& color, float time) {
    const std::string unit = locUint.empty() ? "" : colored(StringUtil::ToLocal(locUint), color);
    // Both ends are cut to whole units before the tween, so 99,999 at a scale of 10,000 starts at
    // 9. The texts are captured by value, as the callback runs after this call has returned.
    return Sequence(*this).append(
        tweenValue(*this, startValue / uintScale, targetValue / uintScale, time, [this, unit, color](int64_t shown) {
            count_->setText(colored(std::to_string(shown), color));
            unit_->setText(unit);
        }));
}

float UI_ComRes::Tween_ValueChanged(int64_t changeValue) {
    // Pop-ups are kept and used again once idle. A change that comes while one still shows gets
    // another, so two can be seen together.
    auto idle = std::ranges::find_if(changeTexts_, [](const auto& popup) { return !popup->isShowing(); });
    if (idle == changeTexts_.end())
        idle = changeTexts_.emplace(idle, templateChange_->instantiate(&count_->node()).get<UI_ComRes_Change>());
    return (*idle)->ShowChangeValue(changeValue, numTextStyle_, descTextStyle_);
}

}  // namespace legions
