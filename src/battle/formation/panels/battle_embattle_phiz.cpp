/*
 * Builds one button for each emoticon row the first time the panel is enabled, and reports a
 * single choice through a callback. Show stores the callback and opens the panel; a tap on an
 * entry or on the background ends in Hide, which passes on the id and closes.
 */
#include "battle/formation/panels/battle_embattle_phiz.h"

#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "resources/caches/sprite_database.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(Battle_Embattle_Phiz);

void Battle_Embattle_Phiz::describe(Fields& f) {
    f.required("m_PhizDB", m_PhizDB_);
    f.field("m_Icon", m_Icon_);
    f.field("m_Grid", m_Grid_);
    f.method("OnClick", &Battle_Embattle_Phiz::OnClick);
}

void Battle_Embattle_Phiz::onCreate() {
    if (m_Icon_) m_Icon_->setActive(false);
}

void Battle_Embattle_Phiz::onEnable() {
    if (!made_) makeEntries();
}

void Battle_Embattle_Phiz::makeEntries() {
    // Set before the check, so a panel without its template or grid is not tried again.
    made_ = true;
    if (!m_Icon_ || !m_Grid_) return;
    for (const g_pvp_phiz& row : g_pvp_phiz_k) {
        Image& entry = copyOf(*m_Icon_, &*m_Grid_);
        entry.setActive(true);
        entry.node().setName(std::to_string(row.id));
        entry.setSprite(m_PhizDB_->find(row.icon));
        if (const Ref<UIText> name = entry.node().findDown<UIText>(Among::All)) name->setTranslateText(row.name);
        entry.node().get<Button>().onClick.subscribe(this, [this, id = row.id] { Hide(id); });
    }
}

void Battle_Embattle_Phiz::Show(std::function<void(uint8_t)> cb) {
    cb_ = std::move(cb);
    setActive(true);
}

void Battle_Embattle_Phiz::Hide(uint8_t id) {
    // The callback is taken out before it runs, so a second Hide finds nothing to call.
    if (const auto cb = std::exchange(cb_, nullptr)) cb(id);
    setActive(false);
}

void Battle_Embattle_Phiz::OnClick() {
    Hide(0);
}

}  // namespace legions
