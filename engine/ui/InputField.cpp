/*
 * Edits UTF-8 text at its end and counts it in code points. Changes to the text pass through Set,
 * which applies the limit, refreshes the label and placeholder and notifies listeners. An edit
 * begins in OnSelect and finishes in EndEdit, which clears the focus before reporting, so each
 * edit is reported at most once however many paths lead there.
 */
#include "engine/ui/InputField.h"

#include <cstdint>

#include "engine/scene/CloneContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the bytes there are not one
// (overlong forms, surrogates and values beyond U+10FFFF included).
size_t SequenceLength(std::string_view text, size_t at, uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input counts as malformed; its bytes are not kept for a
    // later call.
    if (text.size() - at < length) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    // The minimum refuses overlong forms: the bytes C1 81 decode to 0x41, which is below the 0x80
    // a two-byte sequence must reach.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (const char c : text) {
        // Each character has exactly one byte that is not a continuation, so counting those counts
        // code points in well-formed text.
        count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    }
    return count;
}

// The bytes of the first `limit` characters.
size_t PrefixBytes(std::string_view text, size_t limit) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Stops at the first byte of the character after the limit, so a character is never split.
        // For "aéb" and a limit of 2, characters start at bytes 0, 1 and 3, and 3 is returned.
        if (!IsContinuation(static_cast<unsigned char>(text[i])) && characters++ == limit) {
            return i;
        }
    }
    return text.size();
}

}  // namespace

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    // Listeners are notified only if the new limit really shortens the text.
    Set(text_, true);
}

void InputField::SetTextLabel(TextLabel* label) {
    label_ = label;
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::InsertText(std::string_view utf8) {
    if (!focused_) {
        return;
    }
    std::string text = text_;
    size_t characters = CountCharacters(text);
    const auto limit = static_cast<size_t>(characterLimit_);
    for (size_t at = 0; at < utf8.size();) {
        if (limit > 0 && characters >= limit) {
            break;
        }
        uint32_t codePoint = 0;
        const size_t length = SequenceLength(utf8, at, codePoint);
        if (length == 0) {
            // Skips a single byte, so a valid sequence right after a bad one is still found.
            ++at;
            continue;
        }
        // Control characters, line breaks and tabs among them, are dropped without counting
        // towards the limit.
        if (codePoint >= 0x20 && codePoint != 0x7F) {
            text.append(utf8.substr(at, length));
            ++characters;
        }
        at += length;
    }
    // One call for the whole insert, so listeners hear of one change rather than one per
    // character.
    Set(std::move(text), true);
}

void InputField::DeleteBackward() {
    if (!focused_ || text_.empty()) {
        return;
    }
    size_t end = text_.size() - 1;
    // Steps back to the lead byte so the whole character goes: in "aé" the end moves from byte 2
    // to 1, leaving "a".
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) {
        --end;
    }
    Set(text_.substr(0, end), true);
}

void InputField::Submit() {
    // Ended before deselecting, so the OnDeselect that follows finds no focus and does not report
    // again. A listener may have selected something else meanwhile, hence the check below.
    EndEdit(true);
    if (EventSystem* events = EventSystem::Current(); events && events->Selected() == this) {
        events->SetSelected(nullptr);
    }
}

void InputField::Cancel() {
    if (focused_) {
        // Value listeners hear of the restored text if it differs, before the end-edit listeners
        // get it.
        Set(textOnEntry_, true);
    }
    Submit();
}

void InputField::RemapReferences(const CloneContext& context) {
    Selectable::RemapReferences(context);
    context.Remap(label_);
    context.Remap(placeholder_);
}

void InputField::HandleDisable() {
    Selectable::HandleDisable();
    EndEdit(!GetSceneObject().IsMarkedForDestroy());
}

void InputField::OnSelect() {
    if (IsInteractable()) {
        focused_ = true;
        textOnEntry_ = text_;
    }
}

void InputField::OnDeselect(bool report) {
    EndEdit(report);
}

void InputField::Set(std::string text, bool notify) {
    // Cut before comparing, so text that only exceeds the limit changes nothing and notifies
    // nobody.
    if (characterLimit_ > 0) {
        text.resize(PrefixBytes(text, static_cast<size_t>(characterLimit_)));
    }
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    // Runs before the listeners, so they find the label and placeholder up to date.
    Show();
    if (notify) {
        changed_.Invoke(text_);
    }
}

void InputField::EndEdit(bool report) {
    if (!focused_) {
        return;
    }
    focused_ = false;
    if (report) {
        endEdit_.Invoke(text_);
    }
}

void InputField::Show() {
    if (TextLabel* label = label_.Get()) {
        label->SetText(text_);
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(text_.empty());
    }
}

}  // namespace engine
