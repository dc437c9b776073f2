#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Async/BackgroundJob.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Random.h"

/// A running engine with an empty scene, a stepped clock and seeded luck. It owns the test's callbacks, and fails the
/// test for any logged error that was not taken with `TakeErrors`.
class EngineTest : public testing::Test, public Engine::Owner {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    EngineTest() {
        Engine::Clock::UseStepped(Engine::DateTime::FromCivil(2026, 6, 1, 12));
        Engine::Random::Seed(1);
        Engine::Log::SetEchoErrors(false);
        Engine::Log::OnMessage.Subscribe({this, &EngineTest::Collect});
    }

    /// Runs before a derived fixture's members are destroyed, since the scene may still use them.
    void TearDown() override {
        Engine::Runtime::Quit();
        EXPECT_THAT(Errors, testing::IsEmpty());
    }

    /// Background work finishes between frames.
    static void RunFrames(int count = 1, double seconds = FRAME_SECONDS) {
        for (int i = 0; i < count; ++i) {
            Engine::BackgroundJob::WaitForAll(std::chrono::seconds(60));
            Engine::Runtime::Frame(seconds);
        }
    }

    static void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FRAME_SECONDS))); }

    /// Runs frames until the task has finished (for two minutes of game time at most), and gives its result.
    template <class T>
    static T Await(const Engine::Task<T>& task) {
        for (int frame = 0; frame < 7200 && !task.IsFinished(); ++frame) RunFrames();
        return task.Result();
    }

    static Engine::Object& Build(std::string_view xml) { return Engine::Template::Define("Test", xml).Instantiate(); }

    std::vector<std::string> TakeErrors() { return std::exchange(Errors, {}); }

    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
    std::vector<std::string> Infos;

private:
    void Collect(const std::string& message, const std::string&, Engine::LogType type) {
        (Engine::IsError(type) ? Errors : type == Engine::LogType::Warning ? Warnings : Infos).push_back(message);
    }
};
