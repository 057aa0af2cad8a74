#pragma once

#include <string>

#include "engine/object/component.h"

namespace legions {

class TextField;
class UIText;

/// In a build without an SDK channel a tester types the account here.
class UI_Login_DevelopmentPanel final : public Component {
public:
    /// The preference that holds the last account.
    static constexpr const char* Login_UID = "Login_UID";

    const std::string& getUID() const;
    void OnButtonLogin() const;
    void showUIDInputField();

    void describe(Fields& f) override;

private:
    void onCreate() override;

    Ref<UIText> revision_;
    Ref<TextField> userIDInputField_;
};

}  // namespace legions
