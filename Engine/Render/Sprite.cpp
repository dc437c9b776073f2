#include "Engine/Render/Sprite.h"

#include <algorithm>
#include <condition_variable>
#include <iomanip>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "Engine/Assets/Assets.h"
#include "Engine/Async/ThreadPool.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Render/Atlas.h"

namespace Engine {
namespace {

/// The picture at full size, then at half, a quarter and so on.
constexpr int LEVEL_COUNT = 5;
/// A level serves until it would be stretched by more than this.
constexpr float MOST_STRETCH = 1.1f;

/// Counts the innermost pixels of the border too, which are all that there is of a middle without extent.
std::optional<Pixel> ColorWithin(const Bitmap& bitmap, const SpriteBorder& border) {
    const auto inset = [](float margin) { return std::max(static_cast<int>(margin) - 1, 0); };
    std::optional<Pixel> color;
    for (int y = inset(border.Top); y < bitmap.Height() - inset(border.Bottom); ++y) {
        for (int x = inset(border.Left); x < bitmap.Width() - inset(border.Right); ++x) {
            if (color && color != bitmap.At(x, y)) return std::nullopt;
            color = bitmap.At(x, y);
        }
    }
    return color;
}

} // namespace

struct Sprite::Picture {
    std::string Name;
    Vec2 Size{};
    SpriteBorder Border;
    PlainParts Plain;
    std::array<std::optional<AtlasRegion>, LEVEL_COUNT> Levels;
    std::array<bool, LEVEL_COUNT> IsLoading{};

    /// Until the level arrives, the nearest one that is there stands in for it, or nothing.
    const AtlasRegion& Region(int wanted) {
        if (Levels[wanted]) return *Levels[wanted];
        if (!IsLoading[wanted]) Load(wanted);
        for (int distance = 1; distance < LEVEL_COUNT; ++distance) {
            for (const int level : {wanted - distance, wanted + distance}) {
                if (level >= 0 && level < LEVEL_COUNT && Levels[level]) return *Levels[level];
            }
        }
        static const AtlasRegion s_nothing = Atlas::Clear();
        return s_nothing;
    }

    /// Decoding takes longer than a frame has, so it is done on the pool. Only the level that is wanted goes into the
    /// atlas: most pictures are only ever drawn at one size.
    void Load(int wanted) {
        IsLoading[wanted] = true;
        Arrivals& arrivals = Immortal<Arrivals>();
        std::uint64_t order = 0;
        {
            const std::scoped_lock lock(arrivals.Mutex);
            order = arrivals.Asked++;
        }
        ThreadPool::Run([this, order, file = "Art/" + Name + ".png", border = Border, wanted] {
            Arrival arrival{.Order = order, .Source = this, .Level = wanted};
            try {
                arrival.Pixels = Bitmap::DecodePng(Assets::Read(file), file);
            } catch (const std::exception& error) {
                // The game's own picture: drawing nothing in its place would hide that.
                Assets::ReportDamaged(error.what());
            }
            arrival.Plain = {ColorWithin(arrival.Pixels, border),
                             ColorWithin(arrival.Pixels, {.Top = border.Top, .Bottom = border.Bottom}),
                             ColorWithin(arrival.Pixels, {})};
            for (int level = 0; level < wanted; ++level) arrival.Pixels = arrival.Pixels.Halved();
            arrival.Pixels = arrival.Pixels.Extruded();

            Arrivals& arrivals = Immortal<Arrivals>();
            const std::scoped_lock lock(arrivals.Mutex);
            arrivals.Ready.push_back(std::move(arrival));
            arrivals.Changed.notify_all();
        });
    }

    /// Decoded pixels, waiting for the main thread, which alone may touch the atlas.
    struct Arrival {
        std::uint64_t Order = 0;
        Picture* Source = nullptr;
        int Level = 0;
        Bitmap Pixels{1, 1};
        PlainParts Plain;
    };
    struct Arrivals {
        std::mutex Mutex;
        std::condition_variable Changed;
        std::vector<Arrival> Ready;
        std::uint64_t Asked = 0;
        std::uint64_t Taken = 0;
    };

    /// In the order asked for, so that a run that waits for them lays the atlas out alike every time.
    static void Take(bool waitsForAll) {
        Arrivals& arrivals = Immortal<Arrivals>();
        std::vector<Arrival> ready;
        {
            std::unique_lock lock(arrivals.Mutex);
            if (waitsForAll) {
                arrivals.Changed.wait(lock, [&] { return arrivals.Taken + arrivals.Ready.size() == arrivals.Asked; });
            }
            ready = std::exchange(arrivals.Ready, {});
            arrivals.Taken += ready.size();
        }
        std::ranges::sort(ready, {}, &Arrival::Order);
        for (Arrival& arrival : ready) {
            Picture& picture = *arrival.Source;
            picture.Plain = arrival.Plain;
            picture.Levels[arrival.Level] = Atlas::AddExtruded(std::move(arrival.Pixels));
            picture.IsLoading[arrival.Level] = false;
        }
    }

    static bool IsAnyLoading() {
        Arrivals& arrivals = Immortal<Arrivals>();
        const std::scoped_lock lock(arrivals.Mutex);
        return arrivals.Taken < arrivals.Asked;
    }
};

Sprite::Picture* Sprite::Find(std::string_view name) {
    static auto& s_pictures = *[] {
        auto pictures = std::make_unique<std::map<std::string, Picture, std::less<>>>();
        std::istringstream index(Assets::Read("Sprites.txt"));
        int number = 0;
        for (std::string line; std::getline(index, line);) {
            ++number;
            std::istringstream entry(line);
            Picture next;
            std::string rest;
            if (!(entry >> std::quoted(next.Name) >> next.Size.x >> next.Size.y >> next.Border.Left >>
                  next.Border.Top >> next.Border.Right >> next.Border.Bottom) ||
                entry >> rest) {
                throw DataError(fmt::format("Sprites.txt:{}: not a picture's name, size and border", number));
            }
            pictures->emplace(next.Name, next);
        }
        return pictures.release();
    }();
    const auto found = s_pictures.find(name);
    return found == s_pictures.end() ? nullptr : &found->second;
}

Sprite::Sprite(std::string_view name) : m_picture(name.empty() ? nullptr : Find(name)) {
    if (!m_picture && !name.empty()) throw DataError(fmt::format("there is no sprite '{}'", name));
}

bool Sprite::Exists(std::string_view name) { return Find(name) != nullptr; }

const std::string& Sprite::Name() const {
    static const std::string NONE;
    return m_picture ? m_picture->Name : NONE;
}

Vec2 Sprite::Size() const { return m_picture ? m_picture->Size : Vec2{}; }

SpriteBorder Sprite::Border() const { return m_picture ? m_picture->Border : SpriteBorder{}; }

PlainParts Sprite::Plain() const { return m_picture ? m_picture->Plain : PlainParts{}; }

const AtlasRegion& Sprite::Region(float scale) const {
    if (!m_picture) throw InvalidOperationError("The sprite is empty.");
    int level = 0;
    while (level + 1 < LEVEL_COUNT && (scale *= 2.0f) <= MOST_STRETCH) ++level;
    return m_picture->Region(level);
}

void Sprite::TakeArrivals() { Picture::Take(false); }

void Sprite::AwaitArrivals() { Picture::Take(true); }

bool Sprite::IsAnyLoading() { return Picture::IsAnyLoading(); }

} // namespace Engine
