/*
 * Shows a server in one cell of a list, with at most one marker for its state. show() tests
 * closed, then newest, then busy, and the first match wins.
 */
#include "login/title/server_label.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(ServerLabel);

void ServerLabel::describe(Fields& f) {
    f.field("State", state_);
    f.field("State_Txt", stateText_);
    f.field("ServerName", serverName_);
    f.required("Sprite_Red", red_);
    f.required("Sprite_Green", green_);
    f.required("Sprite_Grey", grey_);
}

// Order 3 and the name "North" give "3 North". A server both newest and busy is marked new; a
// closed one is grey even if newest.
void ServerLabel::show(const ServerInfo& server, bool isNewest) {
    serverName_->format("{0} {1}", server.Order, server.Name);
    if (server.State == ServerInfo::kClosed) return mark(grey_, "ui_serverList_stateEnable");
    if (isNewest) return mark(green_, "ui_serverList_stateNew");
    if (server.State == ServerInfo::kBusy) return mark(red_, "ui_serverList_stateHot");
    // A reused cell must not keep another server's marker.
    state_->setActive(false);
}

void ServerLabel::mark(const std::shared_ptr<Sprite>& sprite, const char* key) {
    state_->setActive(true);
    state_->setSprite(sprite);
    stateText_->setText(key);
}

}  // namespace legions
