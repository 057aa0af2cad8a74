// The cities on the war's two maps. Each is a block in its owner's colour; on the large map it also shows its name, its
// kind, a mark while sides fight over it and the progress of a conquest, and a tap on its land leads into it. The
// blocks stand in the order of the cities' ids, so a block knows its city by its place.

#include <algorithm>

#include "core/game_mgr.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/canvas/image.h"
#include "hegemony/model/hegemony_colors.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_windows.h"
#include "resources/caches/sprite_database.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// Where the pictures of the cities' land are, each named by its city's id.
constexpr const char* kBlockPictures = "UI/Hegemony/MainMap/";

/// One city on a map, coloured by its owner.
class UI_Hegemony_Map_Block : public Component {
protected:
    uint8_t blockId() const { return blockId_; }
    const g_hegemony_city* stat() const { return stat_; }
    const HegemonyCityPtr& state() const { return state_; }
    bool isOpen() const { return state_ != nullptr; }

    void onStart() override {
        blockId_ = static_cast<uint8_t>(node().siblingIndex() + 1);
        stat_ = g_hegemony_city_k.find(blockId_);
        if (stat_) typeStat_ = g_hegemony_city_type_k.find(stat_->type);
        if (GameMgr::findPlayerState()) state_ = HegemonyState::current().City(blockId_);
        created();
        BlockImgLoader().SetPath(kBlockPictures + std::to_string(blockId_));
        if (!isOpen()) return SetColor(HegemonyUtil::GetColor("MainMap", "Dark", "Gray"));
        EventUpdate();
        state_->EventUpdate.subscribe(this, [this] { EventUpdate(); });
    }

    /// What a kind of block sets up before its first showing.
    virtual void created() {}

    virtual void EventUpdate() {
        factionStat_ = g_hegemony_faction_k.find(state_->Faction());
        SetColor(shade("Dark"));
    }

    /// The owner's colour of the map in this shade; grey while nobody owns the city.
    Color shade(const char* prefix) const {
        return HegemonyUtil::GetColor("MainMap", prefix, factionStat_ ? factionStat_->color : "Gray");
    }

    /// The picture takes the colour now, or when it has come.
    void SetColor(Color color) {
        BlockImgLoader().setColorTo(color);
        if (BlockImgLoader().IsLoadDone()) BlockImgLoader().GraphicComp().setColor(color);
    }

    const g_hegemony_city_type* typeStat_ = nullptr;

private:
    TextureLoader& BlockImgLoader() const { return node().get<TextureLoader>(); }

    uint8_t blockId_ = 0;
    const g_hegemony_city* stat_ = nullptr;
    HegemonyCityPtr state_;
    const g_hegemony_faction* factionStat_ = nullptr;
};

/// How far a conquest of the city has come.
class UI_Hegemony_Map_Block_Big_ConquerPne final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ProgressText", progressText_);
        f.field("ProgressBar", progressBar_);
    }

    void SetInfo(const HegemonyCity& city) {
        const uint16_t max = HegemonyCity::ConquerValueMax();
        progressText_->setPlainText(std::to_string(city.ConquerValue()) + "/" + std::to_string(max));
        const float done = max == 0 ? 0.0f : static_cast<float>(city.ConquerValue()) / static_cast<float>(max);
        progressBar_->setFillAmount(std::clamp(done, 0.0f, 1.0f));
    }

private:
    Ref<UIText> progressText_;
    Ref<Image> progressBar_;
};
LEGIONS_COMPONENT(UI_Hegemony_Map_Block_Big_ConquerPne);

/// A city on the large map: it lights up under the finger, and a tap on its land leads into it.
class UI_Hegemony_Map_Block_Big final : public UI_Hegemony_Map_Block, public PressHandler, public TapHandler {
public:
    void describe(Fields& f) override {
        f.field("CityIcon", cityIcon_);
        f.field("DBCity", dbCity_);
        f.field("CityName", cityName_);
        f.field("FightingEffect", fightingEffect_);
        f.field("ConquerPne", conquerPne_);
    }

    void onPress(const PointerEvent&) override {
        if (isOpen()) SetColor(shade("Light"));
    }

    void onRelease(const PointerEvent&) override {
        if (isOpen()) SetColor(shade("Dark"));
    }

    void onTap(const PointerEvent&) override {
        if (isOpen()) travelToCity(blockId());
    }

private:
    void created() override {
        if (!stat()) return;
        cityName_->setText(stat()->name);
        if (typeStat_ && dbCity_) {
            cityIcon_->setSprite(dbCity_->find(typeStat_->icon));
            cityIcon_->setNativeSize();
        }
    }

    void EventUpdate() override {
        UI_Hegemony_Map_Block::EventUpdate();
        fightingEffect_->setActive(state()->IsFighting());
        conquerPne_->node().setActive(state()->IsConquer());
        if (state()->IsConquer()) conquerPne_->SetInfo(*state());
    }

    Ref<Image> cityIcon_;
    std::shared_ptr<SpriteDatabase> dbCity_;
    Ref<UIText> cityName_;
    Ref<Node> fightingEffect_;
    Ref<UI_Hegemony_Map_Block_Big_ConquerPne> conquerPne_;
};
LEGIONS_COMPONENT(UI_Hegemony_Map_Block_Big);

/// A city on the overview: its land alone, in the same picture as on the large map.
class UI_Hegemony_Map_Block_Tiny final : public UI_Hegemony_Map_Block {};
LEGIONS_COMPONENT(UI_Hegemony_Map_Block_Tiny);

}  // namespace
}  // namespace legions
