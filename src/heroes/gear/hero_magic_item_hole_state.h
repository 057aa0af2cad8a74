#pragma once

#include <optional>

#include "base/text/enum_names.h"
#include "heroes/heroes_fwd.h"
#include "player/items/jade_words.h"
#include "player/state/outcome.h"
#include "protocol/messages/hero.h"
#include "tables/rows/treasure.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The words of the refusals of dispelling a treasure's jades.
inline constexpr RefusalWords dispellingWords{"ui_heroMagicItem_Dispelling_failerror_"};

/// One of a hero's three settings for jades, as it was when it was asked for. It keeps its hero alive.
class HeroMagicItemHoleState {
public:
    LEGIONS_MEMBER_ENUM(CanUnlockHole, int, OK, ItemNotEnough, ResNotEnough, HoleUnlocked, FunctionNotOpen,
                        HeroStageNotEnough, PreviousHoleNotUnlock);
    LEGIONS_MEMBER_ENUM(CanSetJade, int, OK, JadeNotEnough, TypeRepeat, HoleLocked, FunctionNotOpen,
                        HeroStageNotEnough);
    LEGIONS_MEMBER_ENUM(CanUnsnatchJade, int, OK, HoleLocked, FunctionNotOpen, HeroStageNotEnough, NotSetJade);
    using Payment = cs_hero_magic_item_hole_unlock_consume_type;

    HeroMagicItemHoleState(const cs_hero_magic_item_hole& record, std::shared_ptr<const HeroState> hero)
        : record_(record), hero_(std::move(hero)) {}

    uint8_t index() const { return record_.index; }
    bool isUnlock() const { return record_.is_unlock; }
    bool isSetJade() const { return jadeId() != 0; }
    uint16_t jadeId() const { return record_.jade_id; }

    /// Null, 0 or empty without a jade.
    const g_hero_magic_item_jade* jade() const {
        return isSetJade() ? g_hero_magic_item_jade_k.find(jadeId()) : nullptr;
    }
    const g_item* item() const;
    uint8_t jadeBonusType() const { return jade() ? g_hero_magic_item_jade_type_k.at(jade()->type).prop_type : 0; }
    std::string jadeBonusTypeName() const;
    uint16_t prop_value() const { return jade() ? jade()->prop_value : 0; }

    uint16_t unlockNeedItemId() const { return costs().unlock_need_item_id; }
    uint32_t unlockNeedItemNum() const { return costs().unlock_need_item_num; }
    uint8_t unlockNeedResType() const { return costs().unlock_need_res_type; }
    uint32_t unlockNeedResNum() const { return costs().unlock_need_res_num; }

    bool PreviousHoleIsUnlock() const;
    CanUnlockHole IsCanUnlockHole(Payment consumeType) const;
    CanSetJade IsCanSetJade(uint16_t jadeId) const;
    CanUnsnatchJade IsCanUnsnatchJade() const;

    /// Sends without a check: the window asks first whether a lack of diamonds is paid in real ones.
    void heroUnlockMagicItemHole(Payment consumeType, Answer answered) const;
    void herokMagicItemSetJade(uint16_t jadeId, Answer answered) const;
    void herokMagicItemUnsnatchJade(Answer answered) const;

    /// The two refusals that all checks of jades share.
    template <class Result>
    static std::optional<Result> barredFromJades(const HeroState& hero) {
        if (!isFunctionOpen(hero)) return Result::FunctionNotOpen;
        if (!hasStage(hero)) return Result::HeroStageNotEnough;
        return std::nullopt;
    }

private:
    static bool isFunctionOpen(const HeroState& hero);
    static bool hasStage(const HeroState& hero);
    const g_hero_magic_item_hole_type& costs() const { return g_hero_magic_item_hole_type_k.at(index()); }

    cs_hero_magic_item_hole record_;
    std::shared_ptr<const HeroState> hero_;
};

}  // namespace legions
