#pragma once

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"
#include "tables/rows_fwd.h"

namespace legions {

class Image;
class UIText;

/// A hero that anybody may pick in a real-time duel; a tap shows it at its best. The block is `PublicHero`.
class HelpBattelHero final : public Component {
public:
    void describe(Fields& f) override;

    void Init(const g_pvp_publicHeros& row);

private:
    void showDetails();

    Ref<Image> icon_;
    Ref<Image> type_;
    Ref<UIText> name_;
    HeroPtr hero_;
};

}  // namespace legions
