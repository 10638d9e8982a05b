#include "engine/platform/ContentError.h"
#include "engine/platform/Localization.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScratchFolder.h"

namespace fuzz {

// The terms table read from its file, then every term looked up in every language it names.
void FeedTermsTable(std::string_view input) {
    try {
        engine::Localization table = engine::Localization::Load(WriteScratchFile("terms.csv", input));
        const std::vector<std::string> languages = table.Languages();
        for (const std::string& language : languages) {
            table.SetCurrentLanguage(language);
            for (const std::string& key : table.Keys()) {
                (void)table.GetTranslation(key);
            }
        }
    } catch (const engine::ContentError&) {
    }
}

}  // namespace fuzz
