#pragma once

#include "Engine/Data/EnumTable.h"

namespace Velmora::Games::Tidelorn::Core {

/// The group of a notification. Its name is the id of its channel.
enum class NotificationType { None, Reminder, Information };
ENGINE_ENUM(NotificationType, None, Reminder, Information);

/// The kinds of reminder. String keys are built from these names.
enum class NotificationName { None, Day1, Day7 };
ENGINE_ENUM(NotificationName, None, Day1, Day7);

} // namespace Velmora::Games::Tidelorn::Core
