/*
 * Chooses the suffix by the last decimal digit once the exceptions are answered: 22 gives "nd", 0
 * gives "th".
 */
#include "game/frame/IntExtensions.h"

namespace game {

std::string IntExtensions::CnvOrdinalNum(int n) {
    if (n < 0 || n == 11 || n == 12 || n == 13) {
        return "th";
    }
    switch (n % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace game
