#include "ui/dialogs/floating_message.h"

#include "core/text/string_util.h"
#include "engine/ui/canvas/alpha_group.h"
#include "tables/texts/localization.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/fading.h"

namespace legions {
namespace {

constexpr float kStaySeconds = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPopScale = 1.4f;
constexpr float kPopSeconds = 0.3f;

}  // namespace

LEGIONS_COMPONENT(FloatingMessage);

void FloatingMessage::describe(Fields& f) {
    f.field("MessageContent", content_);
    f.field("MessageCurve", curve_);
}

void FloatingMessage::show(std::string_view content, bool translate, const std::vector<FormatArg>& args) {
    // Only the text's own markers are expanded: an argument, such as another player's name, stays as it stands.
    const std::string pattern = translate ? Localization::findLocText(content) : StringUtil::Wildcard(content);
    content_->setMarkup(StringUtil::ParseSkillBuff(args.empty() ? pattern : formatTextWith(pattern, args)));
    AlphaGroup::of(node()).setAlpha(1);
    setActive(true);
    fadeTo(node(), 0, kFadeSeconds).delay(kStaySeconds).onComplete([this] { setActive(false); });

    Node& text = content_->node();
    killTweens(text);
    text.setLocalScale(Vec3(1));
    tweenScale(text, Vec3(kPopScale), kPopSeconds).ease(curve_).realTime();
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_msg");
}

}  // namespace legions
