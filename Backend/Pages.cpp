/*
 * Builds small HTML pages from a fixed table. FindPage looks up the first segment of the path in
 * PAGES and fills LAYOUT with the entry's language, title and text. An unknown section gives
 * nothing, which leaves the answer to the caller.
 */
#include "Backend/Pages.h"

#include <fmt/format.h>

namespace Backend {
namespace {

struct Page {
    std::string_view Section;
    std::string_view Language;
    std::string_view Title;
    std::string_view Text;
};

constexpr std::string_view PITCH =
    "Start as a speck of living light. Eat, grow and evolve until you outshine the stars.";

constexpr Page PAGES[] = {
    {"", "en", "Tidelorn", PITCH},
    {"en", "en", "Tidelorn", PITCH},
    {"fr", "fr", "Tidelorn",
     "Naissez simple lueur vivante. Mangez, grandissez et évoluez jusqu’à éclipser les étoiles."},
    {"de", "de", "Tidelorn", "Beginne als Funke lebenden Lichts. Friss und wachse, bis du die Sterne überstrahlst."},
    {"jp", "ja", "Tidelorn", "小さな命の光から始めよう。食べて、育って、星よりも輝く姿へ進化しよう。"},
    {"kr", "ko", "Tidelorn", "작은 생명의 빛으로 시작하세요. 먹고, 자라고, 별보다 빛날 때까지 진화하세요."},
    {"feedback", "en", "Feedback",
     "Thank you for helping. This page’s address holds a report on your device and the game’s latest errors: "
     "copy it into your message to whoever gave you the game."},
    {"social", "en", "Community", "This copy of Tidelorn has not been linked to a community page."},
};

// Formatted by fmt, so a literal brace added here has to be doubled. The texts go in unescaped and
// must be valid HTML as they stand. The html delimiter is needed because the style attribute holds
// a parenthesis followed by a quote, which would end a plain raw string.
constexpr std::string_view LAYOUT = R"html(<!doctype html>
<html lang="{0}">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{1}</title>
<body style="margin: 0; min-height: 100vh; display: grid; place-items: center; color: #eafffb; text-align: center;
             font: 1.2rem/1.6 system-ui, sans-serif; background: radial-gradient(circle at top, #0d5563, #03101c)">
<main style="max-width: 32rem; padding: 2rem"><h1>{1}</h1><p>{2}</p></main>
</body>
</html>
)html";

} // namespace

std::optional<std::string> FindPage(const std::vector<std::string>& path) {
    // Later segments are ignored, so "/fr/x" gives the French page; an empty path finds the entry
    // with the empty section.
    const std::string section = path.empty() ? "" : path.front();
    for (const Page& page : PAGES) {
        if (page.Section == section) return fmt::format(LAYOUT, page.Language, page.Title, page.Text);
    }
    return std::nullopt;
}

} // namespace Backend
