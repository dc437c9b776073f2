/*
 * Describes notifications, their channels and the calls that manage them. The caller chooses each
 * notification's Id, and Cancel takes that same number, so it has to be remembered or
 * reproducible.
 */
#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Math/Color.h"
#include "Engine/Time/DateTime.h"

namespace Platform {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    int Importance = 0;
    std::string Description;
};

struct Notification {
    int Id = 0;
    std::string Channel;
    std::string Text;
    std::string SmallIcon;
    Engine::Color Color;
    // A point in time, not a delay from the moment of scheduling.
    Engine::DateTime FireTime;
};

/// Messages that the device shows while the game is closed, and the permission to post them.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual bool HasPermission(const std::string& permission) const = 0;
    // The answer comes later, so this is a task. It takes the string by value, which lets a
    // coroutine keep its own copy while it waits.
    virtual Engine::Task<PermissionAnswer> RequestPermission(std::string permission) = 0;

    virtual bool HasChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
};

} // namespace Platform
