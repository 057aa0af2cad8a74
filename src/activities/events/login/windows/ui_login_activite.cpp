// The login activities' page of the events, one for the continuous and one for the accumulated login: tiers of the
// days logged in.
#include "activities/events/login/login_activity.h"
#include "activities/hub/hub_page.h"
#include "activities/tiers/tier_page.h"
#include "core/text/string_util.h"
#include "engine/object/node.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

// Presents one reward of a login activity as a tier. Nothing is cached: each getter asks the
// reward or the activity again, so a tier already in the list follows their current state.
class LoginTier final : public ClaimableTier {
public:
    LoginTier(ActivityLogin::Reward reward, std::shared_ptr<ActivityLogin> login)
        : reward_(std::move(reward)), login_(std::move(login)) {}

    uint32_t id() const override { return reward_->Id(); }
    std::string text() const override {
        // Any type other than the cumulative one gets the words for consecutive days.
        const bool accumulated = login_->Type() == Type::cumulative_login;
        return StringUtil::ToLocal(accumulated ? "login_activite_accumulate_tips" : "login_activite_continous_tips",
                                   need());
    }
    cs_rewards rewards() const override { return reward_->Rewards(); }
    // The count is signed and the tier wants it unsigned. Without the floor at 0, a value of -1
    // would turn into 4294967295 and the tier could not be reached.
    uint32_t need() const override { return static_cast<uint32_t>(std::max(reward_->NeedTimes(), 0)); }
    uint32_t value() const override { return static_cast<uint32_t>(std::max(login_->Times(), 0)); }
    bool canGet() const override { return reward_->CanGet(); }
    bool isGet() const override { return reward_->IsGet(); }
    // The claim answers its own refusals at once, sending nothing.
    cs_error refusal() const override { return cs_error::ok; }
    void send(VerdictWith<cs_rewards> answered) const override { reward_->GetReward(std::move(answered)); }

private:
    ActivityLogin::Reward reward_;
    // Shared, so the activity stays alive for as long as a tier still reads its days.
    std::shared_ptr<ActivityLogin> login_;
};

// One component serves both tabs, told apart by the type alone. The activity is looked up again on
// each call and may be absent, so each method here has an answer for null.
class UI_Login_Activite final : public TierPage {
public:
    /// The tab's type, given by the hub before the first frame.
    void Init(Type type) { type_ = type; }

private:
    std::shared_ptr<ActivityLogin> login() const { return ps().feature<LoginActivites>().find(type_); }

    void onStart() override {
        follow(type_);
        // Subscribed only if the activity is there at the start; each update then fills the page
        // again.
        if (const auto held = login()) held->ActiviteUpdateEvent.subscribe(this, &UI_Login_Activite::fill);
    }

    std::string description() const override {
        const auto held = login();
        return held ? StringUtil::ToLocal(held->Desc()) : std::string();
    }
    const std::optional<ServerTimer>& endTimer() const override {
        // The method returns a reference, so the empty timer has to outlive the call.
        static const std::optional<ServerTimer> none;
        const auto held = login();
        return held ? held->EndTimer() : none;
    }
    bool isOpen() const override { return login() != nullptr; }
    UI_ClaimableTierList::Tiers tiers() const override {
        UI_ClaimableTierList::Tiers tiers;
        // Without the activity the list stays empty.
        if (const auto held = login())
            for (const auto& reward : held->Rewards()) tiers.push_back(std::make_shared<LoginTier>(reward, held));
        return tiers;
    }

    Type type_ = Type::continuous_login;
};
LEGIONS_COMPONENT(UI_Login_Activite);

void bindTo(Type type, Node& page) {
    page.get<UI_Login_Activite>().Init(type);
}

// Both tabs open the same window name, so the callback has to set the type; without it the
// cumulative tab would keep the default, continuous.
const HubPage continuous(Hub::activity, Type::continuous_login, "UI_Login_Activite",
                         [](Node& page) { bindTo(Type::continuous_login, page); });
const HubPage cumulative(Hub::activity, Type::cumulative_login, "UI_Login_Activite",
                         [](Node& page) { bindTo(Type::cumulative_login, page); });

}  // namespace
}  // namespace legions
