#pragma once

#include <memory>

#include "engine/object/component.h"
#include "platform/sdk/server_list.h"

namespace legions {

class Image;
class Sprite;
class UIText;

/// A server's number and name, with the marker of its state. The block is `ServerName`.
class ServerLabel final : public Component {
public:
    void show(const ServerInfo& server, bool isNewest);
    void describe(Fields& f) override;

private:
    void mark(const std::shared_ptr<Sprite>& sprite, const char* key);

    Ref<Image> state_;
    Ref<UIText> stateText_;
    Ref<UIText> serverName_;
    std::shared_ptr<Sprite> red_;
    std::shared_ptr<Sprite> green_;
    std::shared_ptr<Sprite> grey_;
};

}  // namespace legions
