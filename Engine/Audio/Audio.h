#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// Plays the events that Sounds.json describes. Until an output is opened, and when there is none, everything can be
/// called and nothing is heard. An event that does not exist is logged and skipped.
class Audio {
public:
    /// A loop that has been started.
    enum class Instance : std::uint64_t {};

    /// Without a usable sound device it says so in the log, gives a short reason for the player, and the game stays
    /// silent.
    static std::optional<std::string> OpenDevice();
    /// Has the sound wait for `Capture`, in place of a device.
    static void OpenCapture();
    /// The next stretch of the signal, left and right by turns.
    static std::vector<float> Capture(double seconds);
    /// Ends all sounds and closes the output.
    static void Close();
    static void SetPaused(bool isPaused);

    /// `pan` runs from -1 (left) to 1 (right).
    static void PlayOneShot(const std::string& event, float pan = 0.0f);
    static Instance Start(const std::string& event, float pan = 0.0f);
    /// Lets the loop fade out.
    static void Stop(Instance instance);

    static float BusVolume(const std::string& bus);
    static void SetBusVolume(const std::string& bus, float volume);

    /// A loop that follows the parameter crosses over to the clip of that number. Every parameter starts at 0.
    static float Parameter(const std::string& name);
    static void SetParameter(const std::string& name, float value);
};

} // namespace Engine
