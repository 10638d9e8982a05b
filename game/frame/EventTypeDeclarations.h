// The five event enumerations of the bus, declared without their values. The bus and the
// listeners' headers need no more; only code that names an event (a trigger, a case of a listener)
// includes that enumeration's own header, so adding an event rebuilds just that code.
#pragma once

#include <cstdint>

namespace game {

enum class GameEventType : int32_t;
enum class InputEventType : int32_t;
enum class SystemEventType : int32_t;
enum class AdsEventType : int32_t;
enum class DebugEventType : int32_t;

}  // namespace game
