/*
 * Feeds touches into the engine's input and runs frames after each, so that one phase is handled
 * before the next arrives. Taps and drags are both sequences of Touch.
 */
#pragma once

#include "Engine/Input/Input.h"
#include "Tests/Support/EngineTest.h"

/// Touches for an engine test, each of which runs its frames. Positions are pixels from the bottom left.
class Finger {
public:
    static void Touch(Engine::TouchPhase phase, Engine::Vec2 pixel) {
        Engine::Input::Push(Engine::TouchInput{phase, pixel});
        EngineTest::RunFrames();
    }

    static void Tap(Engine::Vec2 pixel) {
        Touch(Engine::TouchPhase::Down, pixel);
        Touch(Engine::TouchPhase::Up, pixel);
    }

    static void Tap(const Engine::Object& object) { Tap(object.GetTransform().WorldRect().Center()); }

    static void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds) {
        // A drag lasting ten frames makes ten moves, the last exactly at `to`. Under half a frame
        // it rounds to no moves at all.
        const auto steps = static_cast<float>(std::round(seconds / EngineTest::FRAME_SECONDS));
        Touch(Engine::TouchPhase::Down, from);
        for (float step = 1; step <= steps; ++step) {
            Touch(Engine::TouchPhase::Move, Engine::Lerp(from, to, step / steps));
        }
        Touch(Engine::TouchPhase::Up, to);
    }
};
