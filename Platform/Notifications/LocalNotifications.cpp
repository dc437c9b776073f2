/*
 * Keeps permissions and channel ids in memory for the queries to look up, and writes channels,
 * scheduled notices and cancellations to the journal without displaying anything.
 */
#include "Platform/Notifications/LocalNotifications.h"

#include "Engine/Async/Waits.h"

namespace Platform {

Engine::Task<PermissionAnswer> LocalNotifications::RequestPermission(std::string permission) {
    // HasPermission still says no until the wait is over, because the permission is inserted after
    // it.
    co_await Engine::NextFrame();
    m_permissions.insert(permission);
    co_return PermissionAnswer::Granted;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again leaves the set as it was, but the journal gets another entry with
    // the current name and importance.
    m_channels.insert(channel.Id);
    m_journal.Record("channel", {{"id", channel.Id},
                                 {"name", channel.Name},
                                 {"importance", std::to_string(channel.Importance)},
                                 {"description", channel.Description}});
}

void LocalNotifications::Schedule(const Notification& notification) {
    m_journal.Record("schedule", {{"id", std::to_string(notification.Id)},
                                  {"channel", notification.Channel},
                                  {"fireTime", notification.FireTime.ToIsoString()},
                                  {"text", notification.Text}});
}

void LocalNotifications::Cancel(int id) { m_journal.Record("cancel", {{"id", std::to_string(id)}}); }

} // namespace Platform
