/*
 * Shows the player's heroes, hero pieces and card book as three pages behind tabs, and is reached
 * through the route for card_pack. OnOpen has to create the tabs first, because the guide names
 * and the piece hint are then attached to toggles found by their index. After that the window
 * reacts to two things: a change of the piece hint, which switches the red dot, and its return to
 * the foreground, which is passed on to the active page.
 */
#include "engine/object/easy_caller.h"
#include "player/functions/func_util.h"
#include "player/items/item_hints.h"
#include "recruit/generals/generals_data.h"
#include "recruit/recruit_targets.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/target_names.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::card_pack, "UI_Generals");

constexpr uint8_t kHeroPieceType = 7;

/// The player's heroes, their pieces and the card book, each on a tab.
class UI_Generals final : public Component {
public:
    void describe(Fields& f) override {
        f.field("toggleContainer", tabs_);
        f.field("HeroList", heroList_);
        f.field("PieceList", pieceList_);
        f.field("CardBookList", cardBookList_);
        f.method("OnOpen", &UI_Generals::OnOpen);
        f.method("OnForeground", &UI_Generals::OnForeground);
    }

private:
    void OnOpen(const GeneralsData& data) {
        tabs_->showTabs({{"ui_functionName_card_pack", heroList_},
                         {"item_type_tag_00", pieceList_},
                         {"ui_generals_cardbook_toggleName", cardBookList_}},
                        static_cast<int>(data.Tab));
        // GetOne counts from 0 in the order of the list above: 1 is the pieces, 2 the card book.
        // Reordering the tabs means changing these indexes and the one in followPieceHint.
        tabs_->GetOne(1)->node().setName(forceGuide::getName_CardBag_TogglePiece());
        tabs_->GetOne(2)->node().setName(forceGuide::targetName("CardBookCardBook"));
        followPieceHint();
    }

    /// The page that is shown applies what changed while the window was covered.
    void OnForeground() {
        for (const Ref<Node>& page : {heroList_, pieceList_, cardBookList_}) {
            if (page->activeSelf()) broadcastMessage(*page, "OnForeground");
        }
    }

    void followPieceHint() {
        const Ref<Node> dot = tabs_->GetOne(1)->node().findChild("Text/HintIcon");
        const auto& types = ItemsHint::current().TypeHints;
        // Without a dot in the toggle, or without a hint for this item type, nothing is subscribed
        // and pieceHint_ stays null.
        if (!dot || !types.contains(kHeroPieceType)) return;
        pieceHint_ = types.at(kHeroPieceType);
        // The callback holds a plain pointer, since a shared one stored in the hint's own event
        // would keep the hint alive through itself. pieceHint_ owns the hint for as long as the
        // window needs it.
        const auto show = [dot, hint = pieceHint_.get()] { dot->setActive(hint->IsHint); };
        pieceHint_->OnHintStateChange.subscribe(this, show);
        // The event reports later changes, so the present state is applied once by hand.
        show();
    }

    Ref<UIToggleContainer> tabs_;
    Ref<Node> heroList_, pieceList_, cardBookList_;
    std::shared_ptr<HintSystem> pieceHint_;
};
LEGIONS_COMPONENT(UI_Generals);

}  // namespace
}  // namespace legions
