// The terms table of the interface: each row a term key such as "Generic/Level", each further
// column one language, the first row naming the languages ("Key,English,Spanish,German"). The
// current language picks the column; a term missing in it falls back to the first language, and
// a key missing from the table shows as the key itself, so a gap is visible but never fatal.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Localization {
public:
    // An empty table: every term reads as its key.
    Localization() = default;

    // Reads a terms table. A file that cannot be read or a malformed row throws a ContentError
    // naming the file and the row and column of the fault.
    static Localization Load(const std::filesystem::path& file);

    // The table the interface reads; an empty table until one is installed.
    static const Localization& Current();
    // Installs the table for the interface (the game host does this once at start).
    static void SetCurrent(Localization table);
    // Picks the language of the installed table, as SetCurrentLanguage does (language menus).
    static bool UseLanguage(std::string_view language);

    const std::vector<std::string>& Languages() const { return languages_; }
    const std::string& CurrentLanguage() const { return currentLanguage_; }
    // Picks the column by language name ("English") or by code ("en", "en_GB", "es-ES"); an
    // unknown language keeps the first column. Returns whether the language was found.
    bool SetCurrentLanguage(std::string_view language);

    // The term in the current language (see the fall-backs above).
    std::string GetTranslation(std::string_view key) const;
    bool HasTerm(std::string_view key) const;
    // Every key of the table, in file order.
    const std::vector<std::string>& Keys() const { return keys_; }

    // The language the machine reports (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), as a code such as
    // "de"; "en" when none is set.
    static std::string DeviceLanguage();
    // The English name of a language given by code ("es", "es_ES.UTF-8") or by name in any case
    // ("spanish"), for the languages the game knows; empty for any other.
    static std::string LanguageName(std::string_view language);

private:
    std::vector<std::string> languages_;
    std::vector<std::string> keys_;
    std::unordered_map<std::string, std::vector<std::string>> terms_;
    std::string currentLanguage_;
    size_t currentColumn_ = 0;
};

}  // namespace engine
