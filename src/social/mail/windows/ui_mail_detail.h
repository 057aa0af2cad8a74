#pragma once

#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace legions {

class Mail;
class Node;
class UIItem;
class UIText;

/// The selected mail beside the mail list: its texts, attachments, and the collect and delete buttons.
class UI_MailDetail final : public Component {
public:
    /// Also runs on every update of the shown mail. None shows an empty detail.
    void OnShow(std::shared_ptr<Mail> mail);

    void describe(Fields& f) override;

private:
    void InitNull();
    void InitMail(const Mail& mail);
    void showSender(const std::string& addressor);
    void showContent(const Mail& mail);
    void showAttachments(const Mail& mail);
    UIItem& InstItem();
    void OnDel();
    void OnGet();
    void lateUpdate() override;

    Ref<Node> bodyPanel_;
    Ref<Node> delBtn_;
    Ref<Node> getBtn_;
    Ref<Node> itemGrid_;
    Ref<UIItem> itemCell_;
    Ref<UIText> sender_;
    Ref<UIText> sendTime_;
    Ref<UIText> title_;
    Ref<UIText> content_;
    std::shared_ptr<Mail> mail_;
};

}  // namespace legions
