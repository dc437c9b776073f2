/*
 * Writes each entry on the thread that logs it, then tells the listeners on the main thread.
 * `Log::Write` and `Log::Exception` both end in `Record`, which appends to the outputs under their
 * lock and releases it before announcing, so a listener may log without a deadlock. The outputs
 * are one immortal `Sinks`, still usable while other statics are destroyed. Until `WriteToFile`
 * has opened a file, entries reach only the listeners and, for errors, standard error.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Async/MainThread.h"
#include "Engine/Core/Exception.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

/// The log tells of the player's game, so, like every other file beside it, it is for its owner alone. A stream would
/// create it readable by everyone.
std::ofstream OpenForOwner(const std::filesystem::path& file, std::ios::openmode mode) {
    if (const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); descriptor >= 0) {
        // The mode given to `open` counts only when the file is created; this narrows one that
        // already existed.
        fchmod(descriptor, S_IRUSR | S_IWUSR);
        close(descriptor);
    }
    return std::ofstream(file, mode);
}

struct Sinks {
    void Append(const std::string& entry, LogType type) {
        const std::lock_guard lock(Mutex);
        if (EchoErrors && IsError(type)) std::fputs(entry.c_str(), stderr);
        if (!File.is_open()) return;
        File << entry << std::flush;
        Size += entry.size();
        if (Size > MaxBytes) DropOlderHalf();
    }

    // Runs with `Mutex` held by `Append`, whose flush lets the whole file be read back here.
    void DropOlderHalf() {
        std::ifstream whole(Path, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(whole), {});
        // Cuts after a line break: with a limit of 512 and 600 bytes of text, the search starts at
        // 344 and the rest of that line goes too. Without a line break from there on, everything
        // is dropped.
        const size_t cut = text.find('\n', text.size() - std::min(text.size(), MaxBytes / 2));
        text.erase(0, cut == std::string::npos ? cut : cut + 1);
        // Opening without `app` empties the file, so the text must have been read before.
        File = OpenForOwner(Path, std::ios::binary);
        File << text << std::flush;
        Size = text.size();
    }

    std::mutex Mutex;
    std::filesystem::path Path;
    std::ofstream File;
    size_t Size = 0;
    size_t MaxBytes = 0;
    bool EchoErrors = true;
};

void Announce(const std::string& message, const std::string& stackTrace, LogType type) {
    // A listener that logs, or fails, must not be told of that in turn.
    static bool s_isAnnouncing = false;
    // The flag needs no lock, as this runs on the main thread only. `Invoke` guards each listener,
    // so an exception from one does not keep the flag set.
    if (std::exchange(s_isAnnouncing, true)) return;
    Log::OnMessage.Invoke(message, stackTrace, type);
    s_isAnnouncing = false;
}

void Record(LogType type, const std::string& message, const std::string& stackTrace) {
    Immortal<Sinks>().Append(fmt::format("{} {}: {}\n{}{}", Clock::UtcNow().ToIsoString(), NameOf(type), message,
                                         stackTrace, stackTrace.empty() ? "" : "\n"),
                             type);
    if (MainThread::IsCurrent()) {
        Announce(message, stackTrace, type);
    } else {
        // Captures copies of the strings, since the caller's may be gone when the main thread gets
        // to this.
        MainThread::Post([=] { Announce(message, stackTrace, type); });
    }
}

} // namespace

Event<const std::string&, const std::string&, LogType> Log::OnMessage;

void Log::Write(LogType type, std::string_view message) {
    Record(type, std::string(message), IsError(type) ? CallStack::Capture().ToString() : std::string());
}

void Log::Exception(const std::exception_ptr& thrown) {
    if (!thrown) return;
    const Failure failure(thrown);
    // An exception of another type knows no stack, so the place that logs it is recorded instead.
    Record(LogType::Exception, failure.Message,
           failure.StackTrace.empty() ? CallStack::Capture().ToString() : failure.StackTrace);
}

void Log::WriteToFile(const std::filesystem::path& file, size_t maxBytes) {
    Sinks& sinks = Immortal<Sinks>();
    const std::lock_guard lock(sinks.Mutex);
    sinks.Path = file;
    sinks.File = OpenForOwner(file, std::ios::binary | std::ios::app);
    sinks.MaxBytes = maxBytes;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // Entries from earlier runs count towards the limit.
    sinks.Size = error ? 0 : size;
}

void Log::SetEchoErrors(bool echo) {
    Sinks& sinks = Immortal<Sinks>();
    const std::lock_guard lock(sinks.Mutex);
    sinks.EchoErrors = echo;
}

void LogCurrentException() { Log::Exception(); }

} // namespace Engine
