#include "core/text/display_names.h"
#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

const HeroTabPage page(HeroPageHost::details, E_g_function::hero_details_tab_story);

/// Plays the hero's own line, when it has one.
class UI_HeroVoice final : public Component {
public:
    void Init(HeroPtr hero) {
        hero_ = std::move(hero);
        // `voice()` reads through `hero_`, so `Init` needs a hero that isn't null. The whole
        // button disappears for a hero without a line.
        node().setActive(!voice().empty());
    }

    void describe(Fields& f) override { f.method("OnButtonVoice", &UI_HeroVoice::OnButtonVoice); }

private:
    const std::string& voice() const { return hero_->heroStat().voice_desc; }

    void OnButtonVoice() {
        // The null check has to come first, as `voice()` dereferences the hero; a press before
        // `Init` does nothing.
        if (hero_ && !voice().empty()) UISoundMgr::Play(UISoundMgr::PlayType::UniqueSound, voice());
    }

    HeroPtr hero_;
};
LEGIONS_COMPONENT(UI_HeroVoice);

/// The last tab: who the hero is, and who drew and voiced it.
class UI_HeroDetails_Story final : public UI_HeroDetails_BaseWithoutEvent {
public:
    void describe(Fields& f) override {
        f.field("HeroName", HeroName);
        f.field("Description", Description);
        f.field("CopyRight", CopyRight);
        f.field("Illustrator", Illustrator);
        f.field("CV", CV);
        f.field("Category", Category);
        f.field("IllustratorPne", IllustratorPne);
        f.field("Voice", Voice);
    }

private:
    void Appear() override {
        UI_HeroDetails_BaseWithoutEvent::Appear();
        const g_hero& row = heroState->heroStat();
        Voice->Init(heroState);
        // The name is set as finished text, so translation is turned off before it is assigned.
        HeroName->setTranslate(false);
        HeroName->setText(StringUtil::GetHeroFullName(row.id));
        CV->node().setActive(!row.cv.empty());
        CV->setText(row.cv);
        Description->setText(StringUtil::GetHeroDesc(row.id));
        const g_hero_category* category = g_hero_category_k.find(E_g_hero_category{row.category});
        // A category missing from the table gives an empty text, which also wipes the last hero's.
        Category->setText(category ? category->name : std::string());
        IllustratorPne->setActive(!row.illustrator.empty());
        if (!row.illustrator.empty()) Illustrator->setText(row.illustrator);
        const g_global_var* credit = g_global_var_k.find(E_g_global_var{row.copyright});
        CopyRight->node().setActive(row.copyright != 0 && credit);
        if (row.copyright != 0 && credit) CopyRight->setText("©" + credit->val_string);
    }

    Ref<UIText> HeroName, Description, CopyRight, Illustrator, CV, Category;
    Ref<Node> IllustratorPne;
    Ref<UI_HeroVoice> Voice;
};
LEGIONS_COMPONENT(UI_HeroDetails_Story);

}  // namespace
}  // namespace legions
