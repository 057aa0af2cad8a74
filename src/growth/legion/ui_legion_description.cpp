/*
 * Shows a row of professions and, below it, how the chosen one fights. The window copies one cell
 * per profession and selects the first; a tap goes from the cell to the window's Select, which
 * marks the other cells and lets the chosen one fill the panel. The panel's figures come from a
 * sample hero that the cell makes from the hero table on first use and then keeps. Windows, cells
 * and panel share no other state, so nothing here depends on the player's own heroes.
 */
#include "base/text/number_format.h"
#include "core/text/display_names.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/soldiers/ui_hero_details_troops.h"
#include "heroes/model/hero_state.h"
#include "resources/caches/sprite_database.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The professions that the window explains, in its order.
constexpr std::array kProfessions = {E_g_profession::infantry, E_g_profession::archer,    E_g_profession::rider,
                                     E_g_profession::lancer,   E_g_profession::alchemist, E_g_profession::medic};

/// One way that a profession's soldiers find on the battlefield.
class UI_HeroDetails_Troops_Findway final : public Component {
public:
    void describe(Fields& f) override { f.field("Icon", icon_); }

    // The table gives a bare picture name, and the folder is added here. Callers must not pass an
    // empty name, which would leave just the folder.
    void Initialize(const std::string& icon) { icon_->SetPath("UI/SoldierFindWay/" + icon); }

private:
    Ref<TextureLoader> icon_;
};
LEGIONS_COMPONENT(UI_HeroDetails_Troops_Findway);

/// A sample soldier of the profession: its picture, its pace and reach, and its stunts.
class UI_HeroDetails_Profession_Detail_Info final : public Component {
public:
    void describe(Fields& f) override {
        f.field("DBSoldierTypeIcon", dbSoldierTypeIcon_);
        f.field("SoldierIcon", soldierIcon_);
        f.field("SoldierTypeIcon", soldierTypeIcon_);
        f.field("SoldierName", soldierName_);
        f.field("AtkFrequency", atkFrequency_);
        f.field("MoveSpeed", moveSpeed_);
        f.field("AtkDistance", atkDistance_);
        f.field("SoldierStuntContainer", stuntContainer_);
        f.field("StuntCell", stuntCell_);
    }

    void Initialize(const HeroState& hero) {
        // One name serves twice: as the file name of the picture and as the text of the soldier's
        // name.
        const std::string model = StringUtil::GetSoldierName(hero.hero_id());
        soldierIcon_->SetPath("UI/Soldier_ShowIcon/" + model);
        soldierName_->setText(model);
        const g_profession& profession = hero.professionStat();
        soldierTypeIcon_->setSprite(dbSoldierTypeIcon_->find(profession.icon));
        // The three labels hold numbers. Translation is switched off before the text is set, so
        // that a value such as 1.5 is not looked up as a key.
        for (const auto& label : {atkFrequency_, moveSpeed_, atkDistance_}) label->setTranslate(false);
        atkFrequency_->setText(formatFloat(hero.heroStat().atk_interval));
        moveSpeed_->setText(formatFloat(hero.motion()));
        atkDistance_->setText(formatFloat(hero.atkDist()));
        // The panel is reused for each profession chosen, so the stunts of the last one must go
        // before new ones are added.
        ObjectUtil::Clear(*stuntContainer_, true);
        for (const uint8_t stunt : {profession.stunt0_id, profession.stunt1_id, profession.stunt2_id}) {
            // A stunt id of 0 marks an unused slot. The ids 4, 0 and 7 give two cells, with no gap
            // between them.
            if (stunt != 0) ObjectUtil::CopyToCurrent(*stuntContainer_, *stuntCell_).Initialize(stunt);
        }
    }

private:
    std::shared_ptr<SpriteDatabase> dbSoldierTypeIcon_;
    Ref<TextureLoader> soldierIcon_;
    Ref<Image> soldierTypeIcon_;
    Ref<UIText> soldierName_, atkFrequency_, moveSpeed_, atkDistance_;
    Ref<Node> stuntContainer_;
    Ref<UI_HeroDetails_Troops_Stunt> stuntCell_;
};
LEGIONS_COMPONENT(UI_HeroDetails_Profession_Detail_Info);

/// How a profession fights, shown on a sample hero of it.
class UI_HeroDetails_Profession_Detail final : public UI_HeroDetails_BaseWithoutEvent {
public:
    void describe(Fields& f) override {
        f.field("SoldierInfo", soldierInfo_);
        f.field("FindwayCell", findwayCell_);
        f.field("BottomDesc", bottomDesc_);
    }

protected:
    // Relies on heroState, which the cell's select() supplies through Initialize of the panel. It
    // is dereferenced without a check, so the panel must not appear before it has a hero.
    void Appear() override {
        UI_HeroDetails_BaseWithoutEvent::Appear();
        soldierInfo_->Initialize(*heroState);
        const g_profession& profession = heroState->professionStat();
        InitFindway(0, profession.findway0_icon);
        InitFindway(1, profession.findway1_icon);
        bottomDesc_->setText(profession.findway_desc);
    }

private:
    void InitFindway(size_t index, const std::string& icon) {
        // The layout decides how many cells there are; an icon beyond the last cell is dropped.
        if (index >= findwayCell_.size()) return;
        // The cell is switched both ways because the panel is reused: one hidden for a profession
        // with a single way has to come back for a profession with two.
        findwayCell_[index]->setActive(!icon.empty());
        if (!icon.empty()) findwayCell_[index]->Initialize(icon);
    }

    Ref<UI_HeroDetails_Profession_Detail_Info> soldierInfo_;
    std::vector<Ref<UI_HeroDetails_Troops_Findway>> findwayCell_;
    Ref<UIText> bottomDesc_;
};
LEGIONS_COMPONENT(UI_HeroDetails_Profession_Detail);

// Declared ahead because the cell refers to its window, while the window, defined further down,
// needs the complete cell.
class UI_LegionDescription;

/// One profession in the row; choosing it shows it below.
class UI_LegionDescription_Profession_Cell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_ProfessoionDB", professionDB_);
        f.field("m_IconImage", iconImage_);
        f.field("m_UnSelectImage", unSelectImage_);
        f.field("m_ProfessionName", professionName_);
        f.method("Click", &UI_LegionDescription_Profession_Cell::Click);
    }

    void init(UI_LegionDescription& window, E_g_profession profession) {
        ld_ = &window;
        profession_ = profession;
        iconImage_->setSprite(professionDB_->find(g_profession_k.at(profession).icon));
        // The icon column names a sprite in the database bound to the cell, not a path to load.
        unSelectImage_->setActive(false);
        // The id is padded to two digits to form the text key, so id 3 gives profession_name_03.
        professionName_->setText(fmt::format("profession_name_{:02}", idOf(profession)));
    }

    void select(UI_HeroDetails_Profession_Detail& panel) {
        unSelectImage_->setActive(false);
        // If the table has no hero of this profession, the panel keeps its former content although
        // the cell is marked as chosen.
        if (const HeroPtr& hero = sampleHero()) panel.Initialize(hero);
    }

    void unSelect() { unSelectImage_->setActive(true); }

private:
    void Click();

    /// The first hero of the profession in the table, as a recruit that nobody owns.
    const HeroPtr& sampleHero() {
        // The table is searched on the first selection and the result is kept. If no row matches,
        // hs_ stays null and the next selection searches again.
        if (!hs_) {
            for (const g_hero& row : g_hero_k) {
                if (row.prof != idOf(profession_)) continue;
                hs_ = std::make_shared<HeroState>(row);
                // The first match in table order is enough, so the sample stays the same as long
                // as the table does.
                break;
            }
        }
        return hs_;
    }

    std::shared_ptr<SpriteDatabase> professionDB_;
    Ref<Image> iconImage_;
    Ref<Node> unSelectImage_;
    Ref<UIText> professionName_;
    // Set by init(). Click checks it, so a cell that was not initialised, such as the template,
    // ignores taps.
    Ref<UI_LegionDescription> ld_;
    E_g_profession profession_{};
    HeroPtr hs_;
};
LEGIONS_COMPONENT(UI_LegionDescription_Profession_Cell);

/// How the six professions of legions fight.
class UI_LegionDescription final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Professions", professions_);
        f.field("m_Cell", cell_);
        f.field("m_HDT", hdt_);
        f.method("Close", &UI_LegionDescription::Close);
    }

    void Select(UI_LegionDescription_Profession_Cell& chosen) {
        for (const auto& cell : cells_) {
            // Cells are compared by address, because the chosen one is passed as a reference to
            // the very cell in the row.
            if (cell && &*cell != &chosen) cell->unSelect();
        }
        chosen.select(*hdt_);
    }

private:
    void onCreate() override {
        // The cell in the layout is just a pattern for the copies and stands for no profession, so
        // it is hidden.
        cell_->setActive(false);
        cells_.clear();
        for (const E_g_profession profession : kProfessions) {
            auto& cell = ObjectUtil::CopyToCurrent(*professions_, *cell_);
            cell.node().setName(std::to_string(idOf(profession)));
            cell.init(*this, profession);
            // The row keeps references to the copies in the order of kProfessions, which is also
            // the order on screen.
            cells_.emplace_back(&cell);
        }
        // init() leaves every cell looking chosen; this call marks the other five as not chosen
        // and fills the panel. kProfessions is not empty, so there is a front cell.
        Select(*cells_.front());
    }

    void Close() { UIWindowMgr::close(); }

    Ref<Node> professions_;
    Ref<UI_LegionDescription_Profession_Cell> cell_;
    Ref<UI_HeroDetails_Profession_Detail> hdt_;
    std::vector<Ref<UI_LegionDescription_Profession_Cell>> cells_;
};
LEGIONS_COMPONENT(UI_LegionDescription);

// Defined after the window because calling Select needs its complete type.
void UI_LegionDescription_Profession_Cell::Click() {
    if (ld_) ld_->Select(*this);
}

}  // namespace
}  // namespace legions
