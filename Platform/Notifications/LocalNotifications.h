#pragma once

#include <set>

#include "Engine/Core/Owner.h"
#include "Platform/Journal.h"
#include "Platform/Notifications/INotifications.h"

namespace Platform {

/// Stands in for the notification service, with a journal. A permission is granted when asked for and lasts for the
/// run: the game switches its own option on for a permission that it finds, which must not undo a player's "off".
class LocalNotifications final : public Engine::Owner, public INotifications {
public:
    explicit LocalNotifications(Journal journal) : m_journal(std::move(journal)) {}

    bool HasPermission(const std::string& permission) const override { return m_permissions.contains(permission); }
    Engine::Task<PermissionAnswer> RequestPermission(std::string permission) override;

    bool HasChannel(const std::string& id) const override { return m_channels.contains(id); }
    void RegisterChannel(const NotificationChannel& channel) override;

    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;

private:
    Journal m_journal;
    std::set<std::string> m_permissions;
    std::set<std::string> m_channels;
};

} // namespace Platform
