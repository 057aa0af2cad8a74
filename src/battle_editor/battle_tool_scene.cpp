// The top of every scene of the battle tools: what the game's first scenes would have set up before them.

#include "core/game_mgr.h"
#include "engine/templates/fields.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

class BattleToolScene final : public Component {
public:
    void describe(Fields& f) override { f.field("content", content_); }

private:
    /// Before the controls below it are made, which translate their texts as they come.
    void onCreate() override {
        GameMgr::setBasicGameConfig();
        GameMgr::createInstance();
        UIDlgMgr::createInstance();
        if (loc_text_k.empty()) GameMgr::loadBuildInLocTextAsset();
        content_->setActive(true);
    }

    Ref<Node> content_;
};
LEGIONS_COMPONENT(BattleToolScene);

}  // namespace
}  // namespace legions
