// "UI_SocialShare": the emoji and the player's own things that a chat message can carry, a page of each kind.
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_set.h"
#include "engine/object/node.h"
#include "engine/ui/canvas/image.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/gear/hero_gear.h"
#include "player/cells/item_se_rs_list.h"
#include "player/items/item_state.h"
#include "player/items/items.h"
#include "player/state/player_state.h"
#include "social/chat/linked_thing.h"
#include "social/share/social_share_data.h"
#include "tables/rows.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = ChatShareType;
using Chosen = std::function<void(Type, ThingPtr, const std::string&)>;

// The page lists this set's pictures and each cell looks its own up in it again, so both have to
// use the same name.
constexpr const char* kEmojiSet = "Expression";
constexpr uint16_t kPropPage = 1;
constexpr uint16_t kPiecePage = 2;

// Takes every entry in index order and filters nothing; an empty collection gives an empty list.
template <class Collection>
std::vector<ThingPtr> allOf(const Collection& collection) {
    std::vector<ThingPtr> things;
    for (int index = 0; index < collection.Count(); ++index) things.push_back(collection.At(index).Value);
    return things;
}

/// The items held, of a kind.
std::vector<ThingPtr> itemsWhere(const std::function<bool(const ItemState&)>& fits) {
    std::vector<ThingPtr> things;
    // The things come in the order of itemStates. IsHave is asked first, so `fits` only ever sees
    // items that are held.
    for (const auto& [id, item] : PlayerState::current().feature<Items>().itemStates())
        if (item->IsHave() && fits(*item)) things.push_back(item);
    return things;
}

// An item without a PageStat belongs to neither page, and testing for it first keeps its id from
// being read through null.
bool onPage(const ItemState& item, uint16_t page) {
    return item.PageStat() && item.PageStat()->id == page;
}

/// The candidates of a page of things: the heroes, equipment and treasures all, the items only those held.
std::vector<ThingPtr> candidatesOf(Type type) {
    const PlayerState& player = PlayerState::current();
    // Hero pieces are told by the item's type, props and pieces by its page. These are separate
    // tests, so nothing here keeps one item from appearing under two kinds.
    switch (type) {
        case Type::hero: return allOf(player.feature<HeroRoster>().heroStates());
        case Type::heroPiece:
            return itemsWhere([](const ItemState& item) { return item.type() == E_g_item_type::hero_piece; });
        case Type::prop: return itemsWhere([](const ItemState& item) { return onPage(item, kPropPage); });
        case Type::piece: return itemsWhere([](const ItemState& item) { return onPage(item, kPiecePage); });
        case Type::equip: return allOf(player.feature<HeroGear>().heroEquipStates());
        case Type::treasure: return allOf(player.feature<HeroGear>().heroMagicWeaponStates());
        // Emoji are no things: their page fills itself from the sprite set and does not ask here.
        case Type::emoji: return {};
    }
    // Reached only by a value that is none of the enumerators, since the switch names them all.
    return {};
}

/// One emoji; a press chooses it.
class UI_SocialSharePage_EmojiCell final : public Component {
public:
    void describe(Fields& f) override { f.method("OnPress", &UI_SocialSharePage_EmojiCell::OnPress); }

    void Initialize(const std::string& name, std::function<void(const std::string&)> chosen) {
        name_ = name;
        chosen_ = std::move(chosen);
        // Without the set the image gets no sprite, but the name is kept, so a press still passes
        // it on.
        const auto set = SpriteSet::find(kEmojiSet);
        node().get<Image>().setSprite(set ? set->sprite(name) : nullptr);
    }

private:
    void OnPress() {
        if (chosen_) chosen_(name_);
    }

    std::string name_;
    std::function<void(const std::string&)> chosen_;
};
LEGIONS_COMPONENT(UI_SocialSharePage_EmojiCell);

/// Every picture of the emoji set, by name.
class UI_SocialSharePage_Emoji final : public Component {
public:
    void describe(Fields& f) override {
        f.field("grid", grid_);
        f.field("cell", cell_);
    }

    // Rebuilds the grid at every switch to the page. The old cells are cleared before the set is
    // looked up, so a set that is not found ends the method with no new cells added.
    void OnSwitch(Chosen chosen) {
        clearCells(*grid_, cell_->node());
        const auto set = SpriteSet::find(kEmojiSet);
        if (!set) return;
        std::vector<std::string> names;
        for (const auto& sprite : set->sprites()) names.push_back(sprite->name());
        // The order is that of plain string comparison, not of numbers: "e10" comes before "e2",
        // because '1' is less than '2'.
        stableSort(names, [](const std::string& a, const std::string& b) { return a < b; });
        // Each cell's callback holds its own copy of `chosen`, as it runs on a later press, when
        // this method's parameter is gone.
        for (const std::string& name : names)
            addCell(*grid_, *cell_).Initialize(name, [chosen](const std::string& picked) {
                chosen(Type::emoji, nullptr, picked);
            });
    }

private:
    Ref<Node> grid_;
    Ref<UI_SocialSharePage_EmojiCell> cell_;
};
LEGIONS_COMPONENT(UI_SocialSharePage_Emoji);

/// The player's things of one kind in a grid padded with empty cells; choosing one shares it.
class UI_SocialSharePage_Item final : public UI_ItemSeRSList {
public:
    // GetSourceStates reads `type_`, so the kind has to be stored before the base list is set up
    // and refreshed; the other way round the grid could show the things of the kind before.
    void OnSwitch(Type type, Chosen chosen) {
        type_ = type;
        chosen_ = std::move(chosen);
        Initialize();
        RefreshList();
    }

private:
    // Three rows of eight make 24 cells to a view.
    int RowNum() const override { return 3; }
    int ColNum() const override { return 8; }
    legions::SeMode SeMode() const override { return SeMode::SingleSelect; }
    std::vector<ThingPtr> GetSourceStates() override { return candidatesOf(type_); }
    int SortComparison(const ItemSeRSData& a, const ItemSeRSData& b) override {
        return ItemSeRSData::SortComparison(a, b);
    }

    void OnListItemClick(RSListItem<ItemSeRSData>& cell) override {
        // The padding cells carry no thing, so a click on one is dropped here, before its state is
        // read.
        if (!cell.Data || !cell.Data->State || !chosen_) return;
        // The text handed on is the name that linkedThingOf gives the thing, so the receiver need
        // not work it out.
        chosen_(type_, cell.Data->State, linkedThingOf(*cell.Data->State).name);
    }

    Type type_ = Type::hero;
    Chosen chosen_;
};
LEGIONS_COMPONENT(UI_SocialSharePage_Item);

// The window itself: it makes a tab of each kind, sends each switch to the page that serves it,
// and brings both pages' choices together in OnChoose.
class UI_SocialShare final : public Component {
public:
    void describe(Fields& f) override {
        f.field("toggleContainer", toggleContainer);
        f.field("EmojiPage", EmojiPage);
        f.field("ItemPage", ItemPage);
        f.method("OnOpen", &UI_SocialShare::OnOpen);
    }

private:
    /// Opens on the emoji.
    void OnOpen(const SocialShareData& data) {
        // Copied into the window, because the callback is needed at the choice, long after OnOpen
        // has returned.
        _data = data;
        std::vector<UIToggleContainer::Tab> tabs;
        // The tabs follow the order of the enumeration, so a tab's index is not its type's value:
        // emoji has the value 1 but is tab 0, heroPiece has 3 but is tab 2.
        for (const Type type : enumValues<Type>()) {
            const bool emoji = type == Type::emoji;
            tabs.push_back({"ui_socialShareToggleName_" + enumName(type),
                            emoji ? Ref<Node>(&EmojiPage->node()) : Ref<Node>(&ItemPage->node()),
                            [this, type] { OnSwitch(type); }});
        }
        toggleContainer->showTabs(tabs, 0);
    }

    /// The six kinds of things share one grid, which the page switched on refills.
    void OnSwitch(Type type) {
        const Chosen chosen = [this](Type kind, ThingPtr thing, const std::string& text) {
            OnChoose(kind, std::move(thing), text);
        };
        if (type == Type::emoji) return EmojiPage->OnSwitch(chosen);
        ItemPage->OnSwitch(type, chosen);
    }

    void OnChoose(Type type, ThingPtr thing, const std::string& text) {
        // Only the first choice counts. The flag is set before the callback runs, so another press
        // that comes in meanwhile, or before the window is gone, cannot share a second thing.
        if (chosen_) return;
        chosen_ = true;
        // Without a callback the choice goes nowhere, but the window closes all the same.
        if (_data.OnChooseCallback) _data.OnChooseCallback(type, std::move(thing), text);
        UIWindowMgr::close();
    }

    Ref<UIToggleContainer> toggleContainer;
    Ref<UI_SocialSharePage_Emoji> EmojiPage;
    Ref<UI_SocialSharePage_Item> ItemPage;
    SocialShareData _data;
    bool chosen_ = false;
};
LEGIONS_COMPONENT(UI_SocialShare);

}  // namespace
}  // namespace legions
