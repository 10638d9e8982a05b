/*
 * Matches a reported state against a name by hashing the name and comparing it with both stored
 * hashes.
 */
#include "engine/render/AnimatorStateInfo.h"

#include "engine/render/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // Without this, a name that hashes to 0 would match an empty report.
    if (nameHash == 0) {
        return false;
    }
    const int hash = Animator::StringToHash(name);
    return hash == nameHash || hash == fullPathHash;
}

}  // namespace engine
