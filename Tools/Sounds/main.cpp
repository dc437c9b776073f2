/*
 * Renders each recipe to its own WAVE file in the folder given, the music on threads of its own
 * and the effects on the main one. Any exception ends up in the handler of main, which prints it
 * and returns 1.
 */
#include <future>
#include <iostream>
#include <string>

#include "Tools/Sounds/Recipe.h"

namespace {

void Render(const Sounds::Recipe& recipe, const std::filesystem::path& folder) {
    // A fixed seed for each recipe, so its draws do not depend on the other clips.
    Sounds::Score score(1);
    recipe.compose(score);
    Sounds::Track track = score.TakeTrack();
    track.Reverberate(recipe.space.seconds, recipe.space.level);
    if (recipe.loopSeconds > 0) {
        track.FoldIntoLoop(recipe.loopSeconds);
    } else {
        track.Trim();
    }
    // Comes last, since echoes and folding change the peak.
    track.Normalise(recipe.peakDecibels);
    track.WriteWave(folder / (std::string(recipe.name) + ".wav"));
}

} // namespace

/// Synthesises every sound of the game into a folder.
int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "Usage: tidelorn-sounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    std::vector<std::future<void>> pieces;
    for (const Sounds::Recipe& recipe : Sounds::Music()) {
        pieces.push_back(std::async(std::launch::async, Render, recipe, folder));
    }
    for (const Sounds::Recipe& recipe : Sounds::Effects()) Render(recipe, folder);
    // Waits for each piece and rethrows what its thread threw.
    for (std::future<void>& piece : pieces) piece.get();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
