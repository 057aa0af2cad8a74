#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace legions {

/// The texts that the player sees, looked up by key in loc_text_k. Main thread only.
struct Localization {
    enum class Lang { Chinese, English };

    /// The text in the current language; a Chinese one has its markers expanded when `wildcard` is set. An unknown key
    /// is no error: it gives `Key "..." Not Found`, which then shows on screen. A null key gives "NULL".
    static std::string findLocText(std::string_view key, bool wildcard = true);
    static std::string findLocText(const char* key, bool wildcard = true);
    static bool containsKey(std::string_view key);

    static Lang lang();
    static void setLang(Lang lang);

    /// Logs an error when there are no texts yet, once until the next refresh. Every look-up does this first.
    static void init();
    /// To be called when the texts have been replaced.
    static void refresh();
    /// Empties loc_text_k for a new game manager. Until the next refresh the look-ups answer from the texts that were
    /// in use, so that a new login scene speaks as the tables read last did, not as the built-in texts that fill the
    /// index meanwhile.
    static void retireTexts();

    /// For a tool that needs the texts without the other tables. Throws TableFileError.
    static void loadLocText(const std::filesystem::path& resourceDirectory);
};

}  // namespace legions
