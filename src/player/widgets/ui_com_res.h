#pragma once

#include <optional>

#include "base/events/hook.h"
#include "base/text/enum_names.h"
#include "engine/tween/tween.h"
#include "resources/caches/autoloader.h"
#include "tables/enums.h"
#include "tables/index/table.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class Image;
class UI_ComRes_Change;
class UIText;
struct UITextStyle;

enum class ComResListenType { Energy, Res, None, Number };
LEGIONS_ENUM(NumberType, int, maze);

/// The alliance's maze tells how many tries are left, and gives the event that follows a purchase of more.
LEGIONS_HOOK(mazeTriesLeft, int());
LEGIONS_HOOK(eventPlayerNumberUpdate, Event<>*());

/// An amount beside its icon. `<UI_ComRes/>` is a bare one, for prices; `<ResBar follows="money"/>` is one on a plate
/// that follows the player's purse by itself. A `KeyPart type` is an E_g_res_type, or the number of one.
class UI_ComRes final : public EventBehaviour {
public:
    // Filled once.

    void InitByRes(KeyPart type, uint32_t count);
    void InitByResTypeOnly(KeyPart type);
    void InitByExp(uint32_t count);
    void InitByDaily(uint32_t count);
    /// Without a count it shows what the player has.
    void InitByEnergy(E_g_energy_type type, std::optional<uint32_t> count, bool isShowMax = false,
                      ComResListenType lt = ComResListenType::None);
    void InitByEnergy(NumberType type);

    // Following the player's own value.

    void InitByMySelf(E_g_res_type type, bool showChangeValueTween = true);
    void InitByMySelf(E_g_energy_type type, bool isShowMax = true);
    void InitByMySelf(NumberType type);

    /// Set these before filling it.
    void SetNumTextStyle(std::shared_ptr<UITextStyle> style);
    void SetDescTextStyle(std::shared_ptr<UITextStyle> style);
    void SetNumMinSize(float width);

    void Reset();
    void IsShowMaxEnergy(bool isShow, const std::string& color);
    /// With `isTween` the change pops up, and then the number rolls to the value.
    void UpdateResource(E_g_res_type type, uint32_t value, bool isTween);

    void describe(Fields& f) override;

private:
    void onEnable() override;
    void onStart() override;
    void update() override;
    void Appear() override;

    void follow(const std::function<void()>& fill);
    void showIcon(const std::string& sprite);
    void showAmount(uint32_t count, const std::string& color);
    void UpdateByOwnResource();
    void UpdateByOwnEnergy();
    void UpdateByOwnNumber();
    void Tween_Update(uint32_t value, const std::string& fontColor, bool isTween);
    float Tween_ValueChanged(int64_t changeValue);
    Sequence Tween_ValueRoll(int64_t startValue, int64_t targetValue, int64_t uintScale, const std::string& locUint,
                             const std::string& color, float time);

    Ref<Image> resIcon_;
    Ref<UIText> count_;
    Ref<UIText> unit_;
    Autoloader energyMaxValue_, expIcon_, effectDiamond_, effectDiamondReal_;
    std::shared_ptr<Template> templateChange_;
    bool isRoutine_ = false;
    E_g_res_type follows_{};

    std::shared_ptr<UITextStyle> numTextStyle_, descTextStyle_;
    /// The value that it shows or is rolling to.
    std::optional<int64_t> hisValue_;
    E_g_res_type resType_{};
    E_g_energy_type energyType_{};
    ComResListenType listenType_ = ComResListenType::None;
    bool isShowChangeValueTween_ = false;
    std::vector<Ref<UI_ComRes_Change>> changeTexts_;
    Sequence sequence_;
};

}  // namespace legions
