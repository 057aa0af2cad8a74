/*
 * Shows a player's profile: the figure, which can be turned, with level, experience, power, titles
 * and function buttons. The route for one's own profile puts the figure on the stage first and
 * hands it over in PlayerRoleData; for another player the window can build the figure from the
 * record it is given. OnOpen settles which of the two it shows. Only one's own profile subscribes
 * to changes and fills the titles and button groups, while both go through show() for the common
 * part. The figure lives on the shared stage of PlayerShowRenderTexture, which the window destroys
 * when it goes.
 */
#include <array>

#include "base/log.h"
#include "base/math/rounding.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/func_util.h"
#include "player/identity/player_equipment.h"
#include "player/identity/player_info.h"
#include "player/player_targets.h"
#include "player/profile/player_role_data.h"
#include "player/profile/profile_hooks.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_player_icon.h"
#include "player/widgets/ui_player_vip.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/hints/hint_mgr.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/previews/character_previews.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Puts the logged-in player on the stage and returns the model's node, or null if the stage gives
// no model.
Ref<Node> showOwnFigure() {
    const Ref<Component> model = PlayerShowRenderTexture::inst().show(PlayerState::current().playerId());
    return model ? &model->node() : nullptr;
}

/// Another player's figure wears the look that his record gives.
Ref<Node> showFigureOf(const cs_player_show& shown) {
    const Ref<Component> model = PlayerShowRenderTexture::inst().show(shown.du_info);
    return model ? &model->node() : nullptr;
}

// The route runs a function instead of naming the window, because the figure must exist before the
// window opens. Without a figure the error is logged and no window opens.
const FunctionRoute route(E_g_function::player_info, [] {
    PlayerRoleData data;
    data.humanModel = showOwnFigure();
    if (!data.humanModel) return logError("error code: 3");
    UIWindowMgr::open("UI_PlayerRole", data);
});

/// The picture of the figure, which a drag turns.
class UI_ShowFashion final : public Component, public DragHandler {
public:
    // Set by the window whenever the figure changes, and null while there is none; a drag then
    // does nothing.
    Ref<Node> figure;

    void onDrag(const PointerEvent& event) override {
        // Only the sideways part of the drag counts: 30 to the right gives an angle of -30 about
        // the y axis. The new turn is multiplied on the left, so it goes about the parent's
        // upright axis however the figure is already turned.
        if (figure) figure->setLocalRotation(fromEuler({0, -event.delta.x, 0}) * figure->localRotation());
    }
};
LEGIONS_COMPONENT(UI_ShowFashion);

/// A function's button; a locked one shows too, with a padlock.
class UI_PlayerRoleFuncButton final : public Component {
public:
    void describe(Fields& f) override {
        f.field("icon", icon_);
        f.field("label", label_);
        f.field("lock", lock_);
        f.method("OnClick", &UI_PlayerRoleFuncButton::OnClick);
    }

    // Two conditions are kept apart here: a function that is switched off or disabled hides its
    // whole button, while one that is merely not unlocked stays visible under its padlock.
    void Initialize(E_g_function function) {
        function_ = function;
        // The exchange function has a switch of its own in the global table, and any value but 1
        // hides it.
        const bool switchedOff =
            function == E_g_function::exchange && TableUtil::GetGlobalVarInt(E_g_global_var::exchangeCode_isShow) != 1;
        setActive(!switchedOff && !FuncUtil::IsFuncDisabled(function));
        // The name under which forced guides find a function's button anywhere.
        node().setName(forceGuide::getName_MainButton_Button(function));
        FuncUtil::SetSprite(*icon_, function);
        label_->setText(StringUtil::FuncName(function));
        lock_->setActive(!FuncUtil::GetFuncUnlocked(function));
        const Ref<HintMgr> hints = HintMgr::Instance();
        node().get<UIHintHandler>().ListenHint(hints ? hints->GetHintSystem(function) : nullptr);
    }

private:
    void OnClick() { FuncUtil::OpenWindowByFunctionType(function_); }

    Ref<Image> icon_;
    Ref<UIText> label_;
    Ref<Node> lock_;
    E_g_function function_{};
};
LEGIONS_COMPONENT(UI_PlayerRoleFuncButton);

/// A player's profile: one's own, which follows every change, or another's.
class UI_PlayerRole final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        // The bound name is spelt "PlayerModle", and the string has to stay as it is for the
        // binding to hold.
        f.field("PlayerModle", figurePicture_);
        f.field("PlayerIcon", icon_);
        f.field("Vip", vip_);
        f.field("Name", name_);
        f.field("Level", level_);
        f.field("Power", power_);
        f.field("Exp", exp_);
        f.field("ExpBar", expBar_);
        f.field("Percent", percent_);
        f.field("Cost", cost_);
        f.field("Check", check_);
        f.field("Line_up", lineUp_);
        f.required("ownParts", ownParts_);
        f.field("LBBtnGroup", leftGroup_);
        f.field("RBBtnGroup", rightGroup_);
        f.field("functionButton", functionButton_);
        f.field("Titles", titles_);
        f.field("Title1", titleCells_[0]);
        f.field("Title2", titleCells_[1]);
        f.field("TitleIcon1", titleIcons_[0]);
        f.field("TitleIcon2", titleIcons_[1]);
        f.field("TitleName1", titleNames_[0]);
        f.field("TitleName2", titleNames_[1]);
        f.method("OnOpen", &UI_PlayerRole::OnOpen);
        f.method("ExchangeIcon", &UI_PlayerRole::ExchangeIcon);
        f.method("Rename", &UI_PlayerRole::Rename);
        f.method("Open", &UI_PlayerRole::Open);
    }

private:
    void OnOpen(const PlayerRoleData& data) {
        // Set before all else, since the figure, the visible parts and the branch below depend on
        // it.
        other_ = data.otherPlayerInfo;
        // A figure that came with the data is used as it is. If none came, another player's is
        // built from his record, whereas for oneself the picture stays empty.
        showFigure(data.humanModel || !other_ ? data.humanModel : showFigureOf(*other_));
        for (const Ref<Node>& part : ownParts_) part->setActive(!other_);
        lineUp_->setActive(other_.has_value());
        if (other_) {
            icon_->initializeOther(other_->player_id);
            // Leaves before listen(), so another's profile is drawn once and is never overwritten
            // by the logged-in player's changes.
            return show(other_->player_id, other_->du_info.name, other_->exp);
        }
        listen();
        icon_->initializeSelf();
        showOwn();
        UpdatePlayerTitle();
        fillGroup(*leftGroup_, E_g_function_button_group::player_lb);
        fillGroup(*rightGroup_, E_g_function_button_group::player_rb);
    }

    // The stage is shared and not owned by the window's nodes, so it has to be taken down by hand.
    void onDestroy() override { PlayerShowRenderTexture::destroy(); }

    // Called for one's own profile only. Power, name and picture changes all redraw the whole
    // common part through showOwn, while titles and equipment have paths of their own.
    void listen() {
        ProfileHooks::followTitles(this, [this] { UpdatePlayerTitle(); });
        MineInfo& me = ps().playerInfo();
        me.eventUpdatePower.subscribe(this, &UI_PlayerRole::showOwn);
        me.changePlayerName.subscribe(this, &UI_PlayerRole::showOwn);
        me.eventPlayerIconIndexCheckUpdate.subscribe(this, &UI_PlayerRole::showOwn);
        ps().feature<PlayerEquipment>().eventPlayerEquipmentChange.subscribe(this, [this] {
            // The stage is dropped first, so that the figure is built anew with the changed
            // equipment. The picture then needs the new figure and the new texture, and showFigure
            // hands over both.
            PlayerShowRenderTexture::destroy();
            showFigure(showOwnFigure());
        });
    }

    // Keeps three things in step: the node that a drag turns, the texture shown and whether the
    // picture is visible. A null figure clears the first two and hides the picture.
    void showFigure(const Ref<Node>& figure) {
        figurePicture_->node().get<UI_ShowFashion>().figure = figure;
        figurePicture_->setTexture(figure ? PlayerShowRenderTexture::inst().rt() : nullptr);
        figurePicture_->setActive(figurePicture_->texture() != nullptr);
    }

    // Draws the common part from the player's live data, then the two things that only one's own
    // profile has: the line-up's cost and the mark for a picture whose check index is not 0.
    void showOwn() {
        const MineInfo& me = ps().playerInfo();
        const auto [cost, most] = ProfileHooks::battleCost();
        show(me.raw(), me.name(), ps().player_exp());
        cost_->format("{0}/{1}", cost, most);
        check_->setActive(me.playerIconIndex_check != 0);
    }

    /// The plaques of the first two titles worn, each with its name, for the plaques carry no words.
    void UpdatePlayerTitle() {
        // The list may be shorter or longer than the two cells. With one title the first cell is
        // filled and the second hidden; with three the last is left out.
        const std::vector<WornTitle> worn = ProfileHooks::wornTitles();
        titles_->setActive(!worn.empty());
        for (size_t cell = 0; cell < titleCells_.size(); ++cell) {
            titleCells_[cell]->setActive(cell < worn.size());
            // The cell is already hidden, and going on would read past the end of the list.
            if (cell >= worn.size()) continue;
            titleIcons_[cell]->setSprite(Sprite::named(worn[cell].icon));
            titleNames_[cell]->setTranslateText(worn[cell].name);
        }
    }

    void show(const cs_player_id& id, const std::string& name, uint32_t exp) {
        // at() throws for a level without a row, so the table must cover the level of each player
        // shown.
        const uint32_t needed = g_player_level_k.at(id.level).need_exp;
        // With 250 of 1000 the bar is filled to 0.25 and the text reads 25%. From the full amount
        // on, the bar stays at 1 and the text is the one for the maximum. A need of 0 also ends
        // there, since an unsigned exp is never below it, so nothing is divided by 0.
        const float fill = exp < needed ? static_cast<float>(exp) / static_cast<float>(needed) : 1;
        name_->setPlainText(name);
        vip_->Initialize(id.vip);
        level_->setText(id.level);
        power_->Initialize("  " + std::to_string(id.power), UI_PowerShow::DescType::Power);
        // A power of 0 is hidden and not shown as a number.
        power_->setActive(id.power != 0);
        exp_->format("{0}/{1}", exp, needed);
        expBar_->setFillAmount(fill);
        percent_->setText(exp < needed ? std::to_string(toInteger(fill * 100)) + "%"
                                       : StringUtil::ToLocal("ui_exp_max"));
    }

    void fillGroup(Node& container, E_g_function_button_group group) {
        // Each function of the group gets a copy of the same button, and Initialize then decides
        // whether it is hidden or wears a padlock.
        fillCells(container, *functionButton_, FuncUtil::GetUnlockedGroupMemberFuncButtons(group, false),
                  &UI_PlayerRoleFuncButton::Initialize);
    }

    void ExchangeIcon() { UIWindowMgr::open("UI_TakePhotoOrPick"); }
    void Rename() { UIWindowMgr::open("UI_PlayerRename"); }
    // Needs other_ to hold a value, which is the case in which OnOpen makes lineUp_ visible.
    void Open() { ProfileHooks::showLineUp(other_->player_id.id); }

    Ref<TextureImage> figurePicture_;
    Ref<UI_PlayerIcon> icon_;
    Ref<UI_PlayerVip> vip_;
    Ref<UI_PowerShow> power_;
    Ref<UIText> name_, level_, exp_, percent_, cost_;
    Ref<Image> expBar_;
    Ref<Node> check_, lineUp_, leftGroup_, rightGroup_;
    Ref<UI_PlayerRoleFuncButton> functionButton_;
    Ref<Node> titles_;
    std::array<Ref<Node>, 2> titleCells_;
    std::array<Ref<Image>, 2> titleIcons_;
    std::array<Ref<UIText>, 2> titleNames_;
    std::vector<Ref<Node>> ownParts_;
    // Empty for one's own profile. It is a copy, so it does not depend on the opener's data after
    // OnOpen.
    std::optional<cs_player_show> other_;
};
LEGIONS_COMPONENT(UI_PlayerRole);

}  // namespace
}  // namespace legions
