#pragma once

#include <functional>
#include <string>
#include <vector>

namespace legions {

/// Checks the loaded tables against rules that their format cannot express. Findings never stop the game.
class DataTableChecker {
public:
    struct ErrorMsg {
        std::string Title;
        std::string Msg;

        std::string ToString() const;
    };

    /// Shows a text as it is, in a message box.
    using Notifier = std::function<void(const std::string& text)>;

    /// Runs every check and logs each finding as a warning; true when there is none. If there are any, `notify` is
    /// told first: debug builds pass one.
    static bool StartCheck(const Notifier& notify = {});

    /// The findings of the last run.
    static const std::vector<ErrorMsg>& errorMsgs() { return errorMsgs_; }

private:
    static void AddErrorMsg(std::string title, std::string msg);
    static void Check_Function();
    static void Check_G_Find_Resource();
    static void Check_PassivelySkillStone();

    static std::vector<ErrorMsg> errorMsgs_;
};

}  // namespace legions
