#pragma once

#include "base/events/hook.h"
#include "ui/windows/open_data.h"

namespace legions {

class Node;
class Texture;

/// The open records of "UI_Talk". A caller without a window manager places a copy of the template itself and hands
/// the record over with `UIWindowMgr::CallOnOpen`.
namespace UI_Talk {

struct NpcData : OpenData {
    explicit NpcData(uint16_t npcId = 0) : NpcId(npcId) {}

    uint16_t NpcId;
};

struct TalkData : OpenData {
    explicit TalkData(uint32_t talkId = 0, std::function<void()> finishCallback = {}, bool isSceneEventWindow = false)
        : TalkId(talkId), FinishCallback(std::move(finishCallback)) {
        IsSceneEventWindow = isSceneEventWindow;
    }

    uint32_t TalkId;
    /// Runs after the window has closed at the end of the talk.
    std::function<void()> FinishCallback;
};

/// The text of a line, with the player's name and forms of address in place of their placeholders.
std::string DoContentSpecialKey(std::string_view key);

/// Plays the card animation of that name under `stage`. While this is unfilled such a line is shown as any other.
LEGIONS_HOOK(playCardAction, void(Node& stage, const std::string& type, std::shared_ptr<Texture> portrait,
                                  std::function<void()> ended));

/// Presents a hero after a line.
LEGIONS_HOOK(showHero, void(uint16_t heroId, bool isSceneEventWindow, std::function<void()> finished));

}  // namespace UI_Talk
}  // namespace legions
