/*
 * Reports the compiled-in version, SDL's platform name, and an identifier that is read at run time
 * from the build note in the program's own loaded segments.
 */
#include "Engine/Host/BuildInfo.h"

#include <array>
#include <cstring>

#include <SDL.h>
#include <fmt/format.h>
#include <link.h>

namespace Engine {
namespace {

using Guid = std::array<unsigned char, 16>;

/// Called for the program itself first, and for nothing after it.
int ReadBuildNote(dl_phdr_info* program, std::size_t, void* guid) {
    // A note's name and contents each fill whole groups of four bytes: a size of 5 takes 8, and 4
    // stays 4.
    const auto padded = [](std::size_t size) { return (size + 3) / 4 * 4; };
    for (const auto& segment : std::span(program->dlpi_phdr, program->dlpi_phnum)) {
        if (segment.p_type != PT_NOTE) continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives addresses as numbers.
        const char* at = reinterpret_cast<const char*>(program->dlpi_addr + segment.p_vaddr);
        for (const char* end = at + segment.p_memsz; at < end;) {
            const auto& note = *reinterpret_cast<const ElfW(Nhdr)*>(at);
            const char* contents = at + sizeof note + padded(note.n_namesz);
            if (note.n_type == NT_GNU_BUILD_ID) {
                // A longer hash is cut to its first 16 bytes; a shorter one leaves zeros at the
                // end.
                std::memcpy(guid, contents, std::min<std::size_t>(note.n_descsz, sizeof(Guid)));
            }
            at = contents + padded(note.n_descsz);
        }
    }
    return 1;
}

} // namespace

std::string_view BuildInfo::Version() { return TIDELORN_VERSION; }

std::string BuildInfo::Id() {
    Guid guid{};
    dl_iterate_phdr(ReadBuildNote, &guid);
    std::string text = fmt::format("{:02x}", fmt::join(guid, ""));
    // The positions must ascend, since each counts the dashes already inserted; 32 digits become
    // groups of 8, 4, 4, 4 and 12.
    for (const std::size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
    return text;
}

std::string_view BuildInfo::PlatformName() { return SDL_GetPlatform(); }

} // namespace Engine
