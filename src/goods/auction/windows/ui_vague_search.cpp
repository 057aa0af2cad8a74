/*
 * Searches heroes and hero skills by a fragment of their translated name and hands the chosen
 * row's id to the callback supplied on opening. Pressing search scans both tables into one list,
 * heroes before skills, and each hit carries its own closure, so a result cell need not know which
 * table it came from. A click closes the window and then runs that closure.
 */
#include "core/text/string_util.h"
#include "engine/ui/controls/text_field.h"
#include "goods/auction/auction_open_data.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/ui_list_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

struct SearchResult {
    std::string name;
    /// Its place among the results of its kind is odd.
    bool odd = false;
    std::function<void()> chosen;
};

/// The rows whose translated name contains the key. `nameOf` gives an empty key for a row that is not to be found.
template <class Table, class NameOf, class Callback>
void collect(std::vector<SearchResult>& results, const Table& table, NameOf nameOf, const std::string& key,
             const Callback& callback) {
    // Counts the hits of this call alone, so the striping starts afresh for each table: hits 0, 1
    // and 2 get odd = false, true and false, whatever the table before ended on.
    size_t found = 0;
    for (const auto& row : table) {
        const std::string nameKey = std::invoke(nameOf, row);
        if (nameKey.empty()) continue;
        std::string name = StringUtil::ToLocal(nameKey);
        // An empty search text is found at position 0 of each name, so it lists every row that has
        // a name key.
        if (name.find(key) == std::string::npos) continue;
        // The closure holds its own copies of the callback and the id, and so depends neither on
        // the row nor on the window's data.
        results.push_back({std::move(name), found++ % 2 == 1, [callback, id = row.id] {
                               if (callback) callback(id);
                           }});
    }
}

std::string tradableName(const g_hero& row) {
    return !row.isNPC && row.type == E_g_hero_type::normal ? row.name1 : "";
}

class UI_VagueSearch_ResultCell final : public Component {
public:
    void show(const SearchResult& result) {
        name_->setText(result.name);
        bg1_->setActive(!result.odd);
        bg2_->setActive(result.odd);
        chosen_ = result.chosen;
    }

    void describe(Fields& f) override {
        f.field("resultName", name_);
        f.field("bg1", bg1_);
        f.field("bg2", bg2_);
        f.method("OnPointerClick", &UI_VagueSearch_ResultCell::OnPointerClick);
    }

private:
    void OnPointerClick() {
        // The local copy keeps the function usable without this cell, whose window is closed
        // before the call.
        const auto chosen = chosen_;
        UIWindowMgr::close();
        chosen();
    }

    Ref<UIText> name_;
    Ref<Node> bg1_, bg2_;
    std::function<void()> chosen_;
};
LEGIONS_COMPONENT(UI_VagueSearch_ResultCell);

class UI_VagueSearch final : public Component {
public:
    void describe(Fields& f) override {
        f.field("SearchKey", key_);
        f.field("Container", results_);
        f.method("OnOpen", &UI_VagueSearch::OnOpen);
        f.method("OnButtonSearch", &UI_VagueSearch::OnButtonSearch);
    }

private:
    void OnOpen(const VagueSearchData& data) { data_ = data; }

    void OnButtonSearch() {
        std::vector<SearchResult> found;
        collect(found, g_hero_k, tradableName, key_->text(), data_.SearchHeroCallback);
        collect(found, g_hero_skill_k, &g_hero_skill::name, key_->text(), data_.SearchSkillCallback);
        results_->fill<UI_VagueSearch_ResultCell>(found, &UI_VagueSearch_ResultCell::show);
        if (found.empty()) UIDlgMgr::messageBox({}, "ui_failTips_notexistconfimherosorskills");
    }

    VagueSearchData data_;
    Ref<TextField> key_;
    Ref<UIListContainer> results_;
};
LEGIONS_COMPONENT(UI_VagueSearch);

}  // namespace
}  // namespace legions
