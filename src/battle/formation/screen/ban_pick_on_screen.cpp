// The formation screen in a real-time duel: the turns of ban and pick as the server announces them, both players'
// panels, and every own change behind the server's consent.
#include <algorithm>

#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/panels/battle_embattle_phiz.h"
#include "battle/formation/panels/battle_embattle_pvp_player_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/formation/screen/battle_embattle_hero.h"
#include "engine/text/label.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/picker/select_options.h"
#include "heroes/skills/hero_skill.h"
#include "tables/rows.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const Color kTipDark{0, 0, 0, 1};
const Color kTipLight{1, 1, 1, 1};
/// How long a turn's tip stays before it fades.
constexpr float kTipSeconds = 3;

// Keeps the hue and drops the alpha, so that fading to or from the result changes nothing but
// opacity.
Color clear(Color color) {
    color.a = 0;
    return color;
}

/// Gives each node of one tree the place of its counterpart in the other, which has the same shape: two panels that
/// mirror each other change sides, each still facing the screen's centre.
void exchangePlaces(Node& a, Node& b) {
    UiRect* first = UiRect::on(a);
    UiRect* second = UiRect::on(b);
    // A pair in which either node has no rectangle is passed over, but its children are still
    // visited.
    if (first && second) {
        // The first placement is copied out before it is overwritten; without the copy both nodes
        // would end up in the second one's place.
        const RectPlacement placement = first->placement();
        first->setPlacement(second->placement());
        second->setPlacement(placement);
    }
    const int shared = std::min(a.childCount(), b.childCount());
    for (int index = 0; index < shared; ++index) exchangePlaces(a.child(index), b.child(index));
}

// Versions of one hero share a unique_id, and the ban and pick is given this function to tell that
// they are one character. A hero with no row, or with unique_id 0, counts as a character of his
// own under his own id.
uint16_t characterOf(uint16_t heroId) {
    const g_hero* row = g_hero_k.find(heroId);
    return row && row->unique_id != 0 ? row->unique_id : heroId;
}

/// Every hero template by its character, made on first use.
const std::map<uint16_t, TemplateIds>& uniqueIdLists() {
    // Rows whose unique_id is 0 all land under key 0, though that does not make them versions of
    // one another; usedCharacters therefore checks for 0 before it looks here.
    static const std::map<uint16_t, TemplateIds> lists = [] {
        std::map<uint16_t, TemplateIds> made;
        for (const g_hero& row : g_hero_k) made[row.unique_id].push_back(row.id);
        return made;
    }();
    return lists;
}

}  // namespace

// Turns each table row into a hero of the maximum level, with each named skill at its own maximum
// and the row's id as his guid. The objects made here are kept in publicHeros_, and
// pvpChangeLegion later recognises a public hero by finding the same object there.
LineUp Battle_Embattle::makePublicHeros() {
    LineUp heroes;
    for (const g_pvp_publicHeros& row : g_pvp_publicHeros_k) {
        cs_hero record{.guid = row.id, .id = row.hero_id, .chooes_soldier = row.soldier_type};
        record.level = HeroUtil::GetHeroMaxLevel();
        for (const uint32_t skill : {row.skill1_id, row.skill2_id, row.skill3_id}) {
            if (skill != 0) record.passively_skill_l.push_back({skill, HeroUtil::GetSkillMaxLevel(skill)});
        }
        // The fourth skill takes the first page's fourth place, the tenth slot.
        record.passively_skill_l.resize(HeroSkill::kSlots);
        // The resize above comes first, so that index 9 exists however few of the first three
        // skills the row names.
        if (row.skill4_id != 0)
            record.passively_skill_l[9] = {row.skill4_id, HeroUtil::GetSkillMaxLevel(row.skill4_id)};
        heroes.push_back(std::make_shared<HeroState>(nullptr, std::move(record)));
    }
    return heroes;
}

// Sets up the duel in an order that matters: the link, then the panels and the turn logic that use
// it, then the listening, and the word that this side is ready once the screen has faded in.
// Saying ready earlier could bring the announcement of a turn before anything here can receive or
// show it.
void Battle_Embattle::beginBanPick(std::function<void()> opened) {
    pvpLink_ = FormationHooks::banPickLink ? FormationHooks::banPickLink() : nullptr;
    if (!pvpLink_) {
        // No duel is on: there is nothing to wait for.
        return emBattleEnd([self = Ref<Battle_Embattle>(this), opened = std::move(opened)] {
            if (opened) opened();
            if (self && !UIDlgMgr::isOpenMessageBox()) self->Close();
        });
    }
    publicHeros_ = makePublicHeros();
    // The defender looks at the field from the other end, his own army on the left: each panel stands over its army.
    if (!info().isOffensive) exchangePlaces(m_OffPlayerInfo_->node(), m_DefPlayerInfo_->node());
    m_OffPlayerInfo_->Init(*this, info().isOffensive, pvpLink_.get());
    m_DefPlayerInfo_->Init(*this, !info().isOffensive, pvpLink_.get());
    banPick_ =
        std::make_unique<PvpBanPick>(*pvpLink_, static_cast<PvpBanPickView&>(*this), info().isOffensive, characterOf);
    pvpLink_->listen(banPick_.get());
    emBattleEnd([self = Ref<Battle_Embattle>(this), opened = std::move(opened)] {
        if (self) self->netPush_pvp_bp_ready();
        if (opened) opened();
    });
}

void Battle_Embattle::netPush_pvp_bp_ready() {
    if (pvpLink_) pvpLink_->ready();
}

// Stops what the duel keeps running: the turns end, the link loses its listener, and the clock and
// the tip's tweens halt. DestoryObjects calls this before it destroys anything, since each of
// these could still reach for a label or a box. Outside a duel it does nothing.
void Battle_Embattle::endBanPick() {
    if (!banPick_) return;
    banPick_->battleStarted();
    pvpLink_->listen(nullptr);
    pvpStateTimerRoutine_.stop();
    dt_.kill();
    // Only a waiting sign raised by the duel itself is lowered; one put up for another reason
    // stays.
    if (std::exchange(pvpWaiting_, false)) UIDlgMgr::hideWaiting();
    closePicker();
}

/// A picker still open when the turns run out would stand over the whole battle.
void Battle_Embattle::closePicker() {
    const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
    const Ref<Node> top = windows ? windows->getTopWindow() : Ref<Node>();
    // Only the topmost window is looked at, and it is known by its node's name with the suffix of
    // an instantiated copy. If the window were renamed, it would stay open.
    if (top && top->name() == "UI_HeroSelect(Clone)") UIWindowMgr::close();
}

void Battle_Embattle::SetPvpTipsPanel(bool shown) {
    m_PvpInfo_->setActive(shown);
    m_PvpTipsText1_->setActive(false);
    m_PvpTipsText2_->setActive(false);
}

// The panels go by role, not by screen side: exchangePlaces moves them about the screen, yet the
// attacker still owns m_OffPlayerInfo_.
Battle_Embattle_PVP_PlayerInfo& Battle_Embattle::ownPanel() const {
    return info().isOffensive ? *m_OffPlayerInfo_ : *m_DefPlayerInfo_;
}

Battle_Embattle_PVP_PlayerInfo& Battle_Embattle::rivalPanel() const {
    return info().isOffensive ? *m_DefPlayerInfo_ : *m_OffPlayerInfo_;
}

Battle_Embattle_Phiz& Battle_Embattle::phiz() const {
    return *m_Phiz_;
}

void Battle_Embattle::sendEmoticon(uint8_t emoticon) {
    if (banPick_) banPick_->sendEmoticon(emoticon);
}

void Battle_Embattle::PvpGiveUp() {
    if (banPick_) banPick_->giveUp();
}

// What the ban and pick shows.

void Battle_Embattle::showStart(bool shown) {
    m_Btn_Start_->setActive(shown);
}

void Battle_Embattle::SetPvpStateInfo(const std::string& statusKey, const std::string& counter) {
    m_PvpStateDesc1_->setText(statusKey);
    m_PvpStateDesc2_->setMarkup(counter);
}

void Battle_Embattle::setTimer(uint32_t seconds) {
    m_PvpTimer_->setPlainText(std::to_string(seconds));
}

void Battle_Embattle::SetPvpStateTimer(uint32_t seconds) {
    setTimer(seconds);
    // The running countdown is stopped before the new one starts; two at once would both tick the
    // same turn.
    pvpStateTimerRoutine_.stop();
    pvpStateTimerRoutine_ = start(countdown());
}

Routine Battle_Embattle::countdown() {
    // Each round asks banPick_ anew how long to wait, as the time to the next tick can differ, and
    // the routine ends by itself once nothing is counting.
    while (banPick_ && banPick_->isCounting()) {
        co_await seconds(banPick_->secondsToNextTick());
        banPick_->tick();
    }
}

// Both labels carry the same text and begin transparent. They fade in over 0.1 seconds while the
// first one's node grows to full size over 0.15, stay until second 3, and have faded by 3.15. A
// tip still running is killed first, or its late fade would dim the new text.
void Battle_Embattle::SetPvpTipsText(const std::string& key) {
    dt_.kill();
    for (const Ref<UIText>& tip : {m_PvpTipsText1_, m_PvpTipsText2_}) {
        tip->setText(key);
        tip->setActive(true);
    }
    // The dark copy is the light one's shadow, so that the two stay one text on the screen.
    Label& dark = m_PvpTipsText1_->textComp();
    Label& light = m_PvpTipsText2_->textComp();
    // The shadow is read, changed and set back whole, so that its other settings survive. The
    // lambda captures the label alone, because the tweens go on calling it after this function has
    // returned.
    const auto shadeDark = [&dark](Color color) {
        TextEffect shadow = dark.shadow();
        shadow.enabled = true;
        shadow.color = color;
        dark.setShadow(shadow);
    };
    shadeDark(clear(kTipDark));
    light.setColor(clear(kTipLight));
    m_PvpTipsText1_->node().setLocalScale(Vec3(0));
    const auto fadeDark = [&](Color to, float seconds) {
        return tween(dark, [&dark] { return dark.shadow().color; }, shadeDark, to, seconds);
    };
    dt_ = Sequence(*this)
              .insert(0, fadeDark(kTipDark, 0.1f))
              .insert(0, tweenColor(light, kTipLight, 0.1f))
              .insert(0, tweenScale(m_PvpTipsText1_->node(), Vec3(1), 0.15f))
              .insert(kTipSeconds, fadeDark(clear(kTipDark), 0.15f))
              .insert(kTipSeconds, tweenColor(light, clear(kTipLight), 0.15f));
}

void Battle_Embattle::showBanMark(uint8_t rivalSlot, bool shown) {
    if (const Ref<Box> box = getBoxInfo(!info().isOffensive, rivalSlot)) box->card().Banned(shown);
}

void Battle_Embattle::showMessage(const std::string& key) {
    UIDlgMgr::messageBox(nullptr, key);
}

void Battle_Embattle::tell(const Refusal& refusal) {
    legions::tell(refusal, FailureAs::Box);
}

void Battle_Embattle::closeMessages() {
    UIDlgMgr::hideMessageBox();
}

/// A question of a turn or of giving up goes with the formation, which the battle takes away.
void Battle_Embattle::confirm(const std::string& key, std::optional<uint32_t> arg, std::function<void()> yes) {
    const AskedOver asked(node());
    UIDlgMgr::Args args;
    if (arg) args.emplace_back(*arg);
    UIDlgMgr::messageBoxYN(
        [yes = std::move(yes)](bool agreed) {
            // A no is simply dropped: the asker hears nothing of it.
            if (agreed) yes();
        },
        key, true, args);
}

void Battle_Embattle::showWaiting(bool shown) {
    // Remembered so that endBanPick knows whether the sign is the duel's to lower.
    pvpWaiting_ = shown;
    shown ? UIDlgMgr::showWaiting() : UIDlgMgr::hideWaiting();
}

void Battle_Embattle::openPicker(uint8_t slot) {
    if (const Ref<Box> box = getBoxInfo(info().isOffensive, slot)) onSelectPvpBox(*box);
}

void Battle_Embattle::showRivalInfo(uint8_t slot) {
    if (const Ref<Box> box = getBoxInfo(!info().isOffensive, slot)) showRemoteHeroInfo(*box);
}

void Battle_Embattle::placeHero(bool rivalSide, uint8_t slot, uint16_t heroId) {
    // The comparison answers whether the box is on the offensive side: an attacker's own slot
    // gives true and his rival's false, and for a defender the two are reversed.
    const Ref<Box> box = getBoxInfo(info().isOffensive != rivalSide, slot);
    if (!box) return;
    if (rivalSide) {
        // Only an empty box comes from the rival's side this way: his picks come with what is told of them.
        info().remoteHeros()[slot] = nullptr;
        info().remoteTipsInfo[slot].reset();
        box->changeLegion(nullptr);
        return refresh();
    }
    const auto found = chosen_.find(heroId);
    // The call names the hero by id only, so the object comes from chosen_, where pvpChangeLegion
    // put it when the player picked. Id 0 empties the box, and so does an id that was never
    // picked, after the error is logged.
    const HeroPtr hero = heroId != 0 && found != chosen_.end() ? found->second : nullptr;
    if (heroId != 0 && !hero) logError("pvp: hero {} was never chosen", heroId);
    changeLegion(*box, hero);
}

// Builds a hero from the few values that are told of the rival's pick instead of looking him up in
// a roster. The line-up's entry, the tips and the box are all set before refresh, so that the
// three agree when it runs.
void Battle_Embattle::placeRivalHero(uint8_t slot, const cs_ba_tips_hero& picked) {
    const Ref<Box> box = getBoxInfo(!info().isOffensive, slot);
    if (!box) return;
    // A level of 0 is raised to 1.
    HeroState::BareValues values{.heroId = picked.hero_id,
                                 .level = std::max<uint8_t>(picked.hero_level, 1),
                                 .stage = picked.hero_stage,
                                 .chooes_soldier = picked.soldier_type};
    const std::pair<uint32_t, uint8_t> passive[] = {{picked.passivelySkill0_id, picked.passivelySkill0_level},
                                                    {picked.passivelySkill1_id, picked.passivelySkill1_level},
                                                    {picked.passivelySkill2_id, picked.passivelySkill2_level},
                                                    {picked.passivelySkill3_id, picked.passivelySkill3_level}};
    // The loop runs to the length of values.passivelySkills, so the list above must hold at least
    // as many entries.
    for (size_t i = 0; i < values.passivelySkills.size(); ++i) {
        values.passivelySkills[i].skill_id = passive[i].first;
        values.passivelySkills[i].skill_level = passive[i].second;
    }
    const auto hero = std::make_shared<HeroState>(values);
    info().remoteHeros()[slot] = hero;
    info().remoteTipsInfo[slot] = UITools::pickedHeroTips(picked);
    box->changeLegion(hero);
    box->createFume();
    refresh();
    HeroUtil::HeroSound(hero.get(), true);
}

void Battle_Embattle::swapHeroes(bool rivalSide, uint8_t a, uint8_t b) {
    const bool side = info().isOffensive != rivalSide;
    const Ref<Box> from = getBoxInfo(side, a);
    const Ref<Box> to = getBoxInfo(side, b);
    if (!from || !to) return;
    // The rival's tips are kept in a list of their own and have to move with his heroes, or slot a
    // would go on describing the hero who now stands in b.
    if (rivalSide) std::swap(info().remoteTipsInfo[a], info().remoteTipsInfo[b]);
    exchangeOn(side, *from, *to);
    refresh();
}

void Battle_Embattle::showEmoticon(bool mine, uint8_t emoticon) {
    mine ? ownPanel().ShowPhiz(emoticon) : rivalPanel().push_pvp_chat(emoticon);
}

// The picker of ban and pick.

TemplateIds Battle_Embattle::usedCharacters() const {
    // Gathers the heroes selected in the turns and those placed on the own side, then widens each
    // to all versions of his character. If heroes 12 and 57 share a unique_id and 12 is selected,
    // both are listed. A hero who is selected and placed is listed twice, so the result is a list
    // to search, not to count.
    TemplateIds heroes = banPick_->selectedHeroes();
    for (const HeroPtr& hero : info().localHeros()) {
        if (hero) heroes.push_back(hero->hero_id());
    }
    TemplateIds used;
    for (const uint16_t id : heroes) {
        const g_hero* row = g_hero_k.find(id);
        const auto versions = row && row->unique_id != 0 ? uniqueIdLists().find(row->unique_id) : uniqueIdLists().end();
        if (versions == uniqueIdLists().end()) {
            used.push_back(id);
        } else {
            used.insert(used.end(), versions->second.begin(), versions->second.end());
        }
    }
    return used;
}

LineUp Battle_Embattle::poolHeros() const {
    const HeroRoster& roster = PlayerState::current().feature<HeroRoster>();
    LineUp heroes;
    for (const uint64_t guid : BattleArrays::current().Rts_pvp_hero_pool()) {
        // A pool entry whose hero is not in the roster is skipped.
        if (const HeroPtr hero = roster.find(guid)) heroes.push_back(hero);
    }
    return heroes;
}

// The banned, used and pool heroes are taken as they stand when the picker opens, while the
// callbacks below ask the screen at the moment they run. Only the callbacks can therefore notice
// that a turn has changed in the meantime.
PVPSelectOptions Battle_Embattle::GeneratePVPSelectOptions(Box& box) {
    const HeroPtr replaced = box.hero();
    const Ref<Battle_Embattle> screen = this;
    PVPSelectOptions pvp;
    pvp.PVPBannedHerosId = banPick_->bannedHeroes();
    pvp.PVPSelectedHerosId = usedCharacters();
    pvp.publicHeros = publicHeros_;
    pvp.poolHeros = poolHeros();
    SelectOptions& options = pvp.BaseOptions;
    // The picker may answer after the box or the screen is gone, so both are checked first.
    options.SelectedCallback = SeResultSingle<HeroPtr>([screen, target = Ref<Box>(&box)](const HeroPtr& hero) {
        if (screen && target) screen->pvpChangeLegion(*target, hero);
    });
    options.Filter = [=](const HeroPtr& hero) { return screen && screen->heroFilter(replaced, hero); };
    options.CheckCanSelected = [=](const HeroPtr& hero) {
        // Choosing nobody is allowed whatever the turn, because it only asks to empty the box; a
        // real hero needs a running duel that accepts him.
        return !hero || (screen && screen->banPick_ && screen->banPick_->canSelectHero(hero->hero_id()));
    };
    if (replaced) options.SetSelectedHeros({replaced});
    options.ShowMortgate = options.IsEmbattleSelect = true;
    options.ShowLeaveLegion = isShowLeaveLegion(replaced);
    showPowersInPlaceOf(replaced, options);
    return pvp;
}

void Battle_Embattle::onSelectPvpBox(Box& box) {
    UIWindowMgr::open("UI_HeroSelect", GeneratePVPSelectOptions(box));
}

// Passes the wish on and draws nothing itself: the box changes when placeHero is called.
void Battle_Embattle::pvpChangeLegion(Box& box, const HeroPtr& hero) {
    if (!banPick_) return;
    if (!hero) return banPick_->changeLegion(static_cast<uint8_t>(box.id()), std::nullopt);
    // Stored before the request goes out, since placeHero looks the hero up by this id.
    chosen_[hero->hero_id()] = hero;
    // This compares pointers, so a player's own hero with the same id is not mistaken for the
    // public one.
    const bool isPublic = std::ranges::find(publicHeros_, hero) != publicHeros_.end();
    banPick_->changeLegion(static_cast<uint8_t>(box.id()), hero->hero_id(), hero->hero_guid(), isPublic);
}

void Battle_Embattle::StopDrag0(Box& from, Ref<Box> target) {
    // The legion waits in its own box until the server consents to the move.
    from.putLegion(from.takeLegion());
    refresh();
    // A drop on nothing, on the rival's side or back on the same box asks the server for nothing.
    if (target && target->isLocal() && &*target != &from) {
        banPick_->drop(static_cast<uint8_t>(from.id()), static_cast<uint8_t>(target->id()));
    }
}

}  // namespace legions
