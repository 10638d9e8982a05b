#include "engine/platform/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "engine/platform/ContentError.h"
#include "engine/platform/ContentReader.h"
#include "engine/platform/RegularFile.h"

namespace engine {
namespace {

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// Locales report codes while table columns carry names, so both spellings must meet here.
constexpr std::array<LanguageCode, 14> KnownLanguages{{
    {"en", "English"},
    {"es", "Spanish"},
    {"de", "German"},
    {"fr", "French"},
    {"it", "Italian"},
    {"pt", "Portuguese"},
    {"nl", "Dutch"},
    {"ru", "Russian"},
    {"pl", "Polish"},
    {"tr", "Turkish"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"zh", "Chinese"},
    {"ar", "Arabic"},
}};

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// "es_ES.UTF-8@euro" and "es-ES" both name "es".
std::string CodeOf(std::string_view locale) {
    const size_t end = locale.find_first_of("_-.@");
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(), Lower);
    return code;
}

// Where a field starts in the file: the line a spreadsheet or an editor shows, and its column.
struct Cell {
    int row = 0;
    int column = 0;
};

struct Field {
    std::string text;
    Cell cell;
};

struct Record {
    int row = 0;
    std::vector<Field> fields;
};

std::string Where(const Cell& cell) {
    return fmt::format("row {}, column {}", cell.row, cell.column);
}

// The length of the UTF-8 sequence at `at`, or 0 when it is not well formed (overlong forms,
// surrogates and code points past U+10FFFF included), so that the renderer never sees bad text.
size_t Utf8SequenceAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (next < min || next > max) {
            return 0;
        }
    }
    return length;
}

// Comma-separated records with quoted fields: a quoted field may hold commas, line breaks and
// doubled quotes. Line breaks are LF or CRLF; inside quotes a CRLF is kept as LF.
class CsvReader {
public:
    CsvReader(std::string fileName, std::string_view text) : file_(std::move(fileName)), text_(text) {
        if (text_.starts_with("\xEF\xBB\xBF")) {
            at_ = 3;
        }
    }

    // The next record that is not a blank line, or false at the end of the file.
    bool Next(Record& record) {
        while (at_ < text_.size()) {
            record.row = line_;
            record.fields.clear();
            ReadRecord(record);
            const bool blankLine =
                record.fields.size() == 1 && record.fields[0].text.empty() && !lastWasQuoted_;
            if (!blankLine) {
                return true;
            }
        }
        return false;
    }

    [[noreturn]] void Fail(const Cell& cell, const std::string& detail) const {
        throw ContentError(file_, Where(cell), detail);
    }

private:
    bool AtLineBreak() const { return text_[at_] == '\n' || text_[at_] == '\r'; }

    void SkipLineBreak() {
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') {
            ++at_;
        }
        ++at_;
        ++line_;
    }

    void ReadRecord(Record& record) {
        lastWasQuoted_ = false;
        for (;;) {
            Field field;
            field.cell = {line_, static_cast<int>(record.fields.size()) + 1};
            const bool quoted = at_ < text_.size() && text_[at_] == '"';
            lastWasQuoted_ = quoted;
            if (quoted) {
                ReadQuoted(field);
            } else {
                ReadPlain(field);
            }
            CheckUtf8(field);
            record.fields.push_back(std::move(field));
            if (at_ >= text_.size()) {
                return;
            }
            if (text_[at_] == ',') {
                ++at_;
                continue;
            }
            SkipLineBreak();
            return;
        }
    }

    void ReadPlain(Field& field) {
        while (at_ < text_.size() && text_[at_] != ',' && !AtLineBreak()) {
            if (text_[at_] == '"') {
                Fail(field.cell,
                     "a quote inside a field that does not start with one (quote the field and "
                     "double the quote)");
            }
            field.text += text_[at_++];
        }
    }

    void ReadQuoted(Field& field) {
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) {
                Fail(field.cell, "the quoted field is never closed");
            }
            const char c = text_[at_];
            if (c == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    field.text += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                break;
            }
            if (AtLineBreak()) {
                SkipLineBreak();
                field.text += '\n';
                continue;
            }
            field.text += c;
            ++at_;
        }
        if (at_ < text_.size() && text_[at_] != ',' && !AtLineBreak()) {
            Fail(field.cell, "text after the closing quote of the field");
        }
    }

    void CheckUtf8(const Field& field) const {
        for (size_t i = 0; i < field.text.size();) {
            const size_t length = Utf8SequenceAt(field.text, i);
            if (length == 0) {
                Fail(field.cell, fmt::format("the text is not UTF-8 (at byte {} of the field)", i + 1));
            }
            i += length;
        }
    }

    std::string file_;
    std::string_view text_;
    size_t at_ = 0;
    int line_ = 1;
    bool lastWasQuoted_ = false;
};

Localization& Installed() {
    static Localization table;
    return table;
}

}  // namespace

Localization Localization::Load(const std::filesystem::path& file) {
    const std::string fileName = file.string();
    const RegularFileRead read = ReadRegularFile(file, ContentFileLimits.maxBytes);
    if (read.outcome != RegularFileRead::Outcome::Read) {
        throw ContentError(fileName, "", "the terms table cannot be read: " + read.reason);
    }
    const std::string& text = read.text;

    CsvReader reader(fileName, text);
    Record header;
    if (!reader.Next(header)) {
        throw ContentError(fileName, "",
                           "the terms table is empty: its first row must be \"Key,<Language>,...\"");
    }
    if (header.fields[0].text != "Key") {
        reader.Fail(header.fields[0].cell, "the first column of the header must be \"Key\"");
    }
    if (header.fields.size() < 2) {
        reader.Fail({header.row, 2}, "the header names no language");
    }

    Localization table;
    for (size_t i = 1; i < header.fields.size(); ++i) {
        const Field& language = header.fields[i];
        if (language.text.empty()) {
            reader.Fail(language.cell, "the language name is empty");
        }
        if (std::find(table.languages_.begin(), table.languages_.end(), language.text) !=
            table.languages_.end()) {
            reader.Fail(language.cell, fmt::format("the language \"{}\" has a second column", language.text));
        }
        table.languages_.push_back(language.text);
    }

    std::unordered_map<std::string, int> rowOfKey;
    Record record;
    while (reader.Next(record)) {
        const size_t expected = header.fields.size();
        if (record.fields.size() != expected) {
            const int column = static_cast<int>(std::min(record.fields.size(), expected)) + 1;
            reader.Fail({record.row, column},
                        fmt::format("the row has {} fields, the header {}", record.fields.size(), expected));
        }
        const Field& key = record.fields[0];
        if (key.text.empty()) {
            reader.Fail(key.cell, "the key is empty");
        }
        const auto [first, added] = rowOfKey.emplace(key.text, record.row);
        if (!added) {
            reader.Fail(key.cell,
                        fmt::format("the key \"{}\" is already on row {}", key.text, first->second));
        }
        std::vector<std::string> translations;
        translations.reserve(expected - 1);
        for (size_t i = 1; i < expected; ++i) {
            translations.push_back(std::move(record.fields[i].text));
        }
        table.keys_.push_back(key.text);
        table.terms_.emplace(key.text, std::move(translations));
    }
    table.currentLanguage_ = table.languages_.front();
    return table;
}

const Localization& Localization::Current() {
    return Installed();
}

void Localization::SetCurrent(Localization table) {
    Installed() = std::move(table);
}

bool Localization::UseLanguage(std::string_view language) {
    return Installed().SetCurrentLanguage(language);
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    const std::string name = LanguageName(language);
    for (size_t i = 0; i < languages_.size(); ++i) {
        if (SameIgnoringCase(languages_[i], language) ||
            (!name.empty() && SameIgnoringCase(languages_[i], name))) {
            currentColumn_ = i;
            currentLanguage_ = languages_[i];
            return true;
        }
    }
    currentColumn_ = 0;
    currentLanguage_ = languages_.empty() ? std::string() : languages_.front();
    return false;
}

std::string Localization::GetTranslation(std::string_view key) const {
    const auto found = terms_.find(std::string(key));
    if (found == terms_.end()) {
        return std::string(key);
    }
    const std::vector<std::string>& translations = found->second;
    if (!translations[currentColumn_].empty()) {
        return translations[currentColumn_];
    }
    return translations.front().empty() ? std::string(key) : translations.front();
}

bool Localization::HasTerm(std::string_view key) const {
    return terms_.contains(std::string(key));
}

std::string Localization::DeviceLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value) {
            continue;
        }
        // LANGUAGE lists preferences, best first: "de:en".
        const std::string_view first = std::string_view(value).substr(0, std::string_view(value).find(':'));
        const std::string code = CodeOf(first);
        // The "C" and "POSIX" locales name no language.
        if (!code.empty() && code != "c" && code != "posix") {
            return code;
        }
    }
    return "en";
}

std::string Localization::LanguageName(std::string_view language) {
    const std::string code = CodeOf(language);
    for (const LanguageCode& known : KnownLanguages) {
        if (known.code == code || SameIgnoringCase(known.name, language)) {
            return std::string(known.name);
        }
    }
    return {};
}

}  // namespace engine
