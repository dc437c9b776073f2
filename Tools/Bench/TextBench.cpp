/*
 * Times the parsing and arranging of marked-up text: a counter that changes in every pass, laid
 * out from scratch or in place, and a fixed paragraph in two languages. The in-place variant also
 * counts its allocations.
 */
#include <iterator>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Engine/Text/Font.h"
#include "Engine/Text/TextLayout.h"
#include "Tools/Bench/AllocationCounter.h"

namespace Engine {
namespace {

void LayOut(std::string_view markup) {
    TextLayout layout(Markup::Parse(markup), Font(), false);
    layout.Arrange({.Size = {600, 240}, .MinFontSize = 28, .Alignment = {0.5f, 0.5f}});
    // Using the result keeps the compiler from dropping the layout as dead code.
    benchmark::DoNotOptimize(layout.FontSize());
}

/// What a balance costs in each frame in which it changes.
void TextOfACounter(benchmark::State& state) {
    int step = 0;
    for (auto _ : state) {
        // Step 1 gives 12.001 and step 1000 wraps to 12.000: the text differs from pass to pass,
        // but its length does not.
        LayOut(fmt::format("<mspace=0.5em>12</mspace>.<mspace=0.5em>{:03}</mspace> Qa", ++step % 1000));
    }
}
BENCHMARK(TextOfACounter);

/// The same, as a text element shapes it: again in the capacity of the last amount.
void TextOfACounterInPlace(benchmark::State& state) {
    const Font font;
    // Layout and string live outside the loop so that their memory is reused; clear() keeps the
    // string's capacity.
    TextLayout layout;
    std::string markup;
    int step = 0;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        markup.clear();
        fmt::format_to(std::back_inserter(markup), "<mspace=0.5em>12</mspace>.<mspace=0.5em>{:03}</mspace> Qa",
                       ++step % 1000);
        layout.Reshape(markup, true, font, false);
        layout.Arrange({.Size = {600, 240}, .MinFontSize = 28, .Alignment = {0.5f, 0.5f}});
        benchmark::DoNotOptimize(layout.FontSize());
    }
}
BENCHMARK(TextOfACounterInPlace);

void TextOfAParagraph(benchmark::State& state, const char* text) {
    for (auto _ : state) LayOut(text);
}
BENCHMARK_CAPTURE(TextOfAParagraph, German,
                  "Tief unter den Wellen, wo die Sonne nie geschienen hat, machen kleine Geschöpfe ihr eigenes Licht.");
BENCHMARK_CAPTURE(TextOfAParagraph, Japanese,
                  "波のはるか下、太陽の光が届かない場所で、小さな生き物たちは自分で光を生み出します。");

} // namespace
} // namespace Engine
