/*
 * Fills a card with its textures and texts in show() and lets go of the textures in hide(), so
 * each showing loads them again. The buttons are switched separately, so that ShareMgr can take
 * them off the card before the screenshot.
 */
#include "platform/sharing/share_card.h"

#include "engine/graphics/texture.h"
#include "engine/ui/canvas/image.h"
#include "platform/sdk/for_sdk.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "resources/asset_bundle_mgr.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(ShareCard);

void ShareCard::describe(Fields& f) {
    f.field("m_Bg", bg_);
    f.field("m_QR", qr_);
    // The only optional field, hence the tests of it in show() and hide().
    f.optional("m_Logo", logo_);
    f.field("m_PlayerName", playerName_);
    f.field("m_ServerName", serverName_);
    f.field("buttons", buttons_);
    f.required("background", backgroundPath_);
}

void ShareCard::show() {
    setActive(true);
    bg_->setTexture(AssetBundleMgr::Load<Texture>(backgroundPath_));
    qr_->setTexture(AssetBundleMgr::Load<Texture>("UI/Share/DownloadQR"));
    if (logo_) logo_->setTexture(AssetBundleMgr::Load<Texture>("UI/TitleLogo_new"));
    playerName_->setPlainText(PlayerState::current().playerInfo().name());
    serverName_->setText(ForSDK::GetServerName());
    // ShareMgr::Enter() turns the buttons off and hide() does not turn them on again, so a card
    // shown a second time would lack them without this.
    showButtons(true);
}

void ShareCard::hide() {
    for (const Ref<TextureImage>& picture : {bg_, qr_, logo_}) {
        if (picture) picture->setTexture(nullptr);
    }
    setActive(false);
}

void ShareCard::showButtons(bool shown) {
    buttons_->setActive(shown);
}

Node& ShareCard::background() const {
    return bg_->node();
}

}  // namespace legions
