/*
 * Finds and reads assets across an ordered list of folders, and keeps one report of damage.
 * Mounted folders come before the root, the latest mount first, and a path is resolved through
 * that list before it is read or parsed. The list has no lock, so mounting must be over before
 * other threads read; the damage report has its own mutex.
 */
#include "Engine/Assets/Assets.h"

#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "Engine/Core/Immortal.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// In the order in which they are searched.
struct Folders {
    // A program at /opt/x/bin/x gets a folder below /opt/x/share. `All` copies this path, so it
    // must stay declared after it.
    fs::path Root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tidelorn";
    std::vector<fs::path> All{Root};
};

struct Damage {
    std::mutex Mutex;
    std::optional<std::string> First;
};

} // namespace

const fs::path& Assets::Root() { return Immortal<Folders>().Root; }

void Assets::Mount(fs::path folder) {
    std::vector<fs::path>& folders = Immortal<Folders>().All;
    folders.insert(folders.begin(), std::move(folder));
}

fs::path Assets::Locate(std::string_view path) {
    for (const fs::path& folder : Immortal<Folders>().All) {
        // The root is skipped because it is the answer anyway when nothing else matches, even for
        // an asset that does not exist.
        if (std::error_code error; folder != Root() && fs::exists(folder / path, error)) return folder / path;
    }
    return Root() / path;
}

bool Assets::Exists(std::string_view path) {
    std::error_code error;
    return fs::exists(Locate(path), error);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
    // Paths are kept relative to their root, so a file that a mounted folder replaces is listed
    // once.
    std::set<std::string> paths;
    for (const fs::path& root : Immortal<Folders>().All) {
        std::error_code missing;
        // With the error code, a folder that one root lacks yields no entries instead of throwing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().native().ends_with(ending)) paths.insert(entry.path().lexically_relative(root));
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Assets::Read(std::string_view path) {
    const std::ifstream file(Locate(path), std::ios::binary);
    if (!file) throw DataError(std::string(path) + ": no such asset");
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void Assets::ReportDamaged(std::string message) {
    Damage& damage = Immortal<Damage>();
    const std::scoped_lock lock(damage.Mutex);
    if (!damage.First) damage.First = std::move(message);
}

std::optional<std::string> Assets::TakeDamaged() {
    Damage& damage = Immortal<Damage>();
    const std::scoped_lock lock(damage.Mutex);
    // Emptying the slot lets a later report be recorded.
    return std::exchange(damage.First, std::nullopt);
}

Task<Node> Assets::ParseAsync(std::string path) {
    return OnPool([path = std::move(path)] { return Node::ParseJson(Read(path), path); });
}

} // namespace Engine
