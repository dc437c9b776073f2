#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Async/ThreadPool.h"
#include "Engine/Data/Fields.h"

namespace Engine {

/// The game's content, by paths such as "Definitions/Creatures.json". Any thread may read it.
class Assets {
public:
    /// share/tidelorn, beside the program's own folder.
    static const std::filesystem::path& Root();
    /// Has a folder searched before all others. Call it before anything is loading.
    static void Mount(std::filesystem::path folder);

    /// Where the asset is, or would be.
    static std::filesystem::path Locate(std::string_view path);
    static bool Exists(std::string_view path);
    /// The paths of the files in a folder and below it that end as given, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);

    /// Throws a `DataError` that names the file.
    static std::string Read(std::string_view path);

    /// Reads a JSON asset. An unknown field is an error, with file and line.
    template <class T>
    static T Load(std::string_view path) {
        return FromJson<T>(Read(path), UnknownFields::Reject, path);
    }

    /// A file of the game's own that cannot be read, found where nobody can handle it, such as in a picture decoded
    /// on the pool. The frame then stops the game with the first such message. Any thread.
    static void ReportDamaged(std::string message);
    /// The first report not yet taken. Whoever takes it shows it.
    static std::optional<std::string> TakeDamaged();

    /// The same, with the file read and parsed on a pool thread.
    template <class T>
    static Task<T> LoadAsync(std::string path) {
        const Node root = co_await ParseAsync(std::move(path));
        T value{};
        Codec<T>::Read(value, root, {});
        co_return value;
    }

private:
    static Task<Node> ParseAsync(std::string path);
};

} // namespace Engine
