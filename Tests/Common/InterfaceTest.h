#pragma once

#include "Tests/Common/Finger.h"

/// An engine test with a finger.
class InterfaceTest : public EngineTest, public Finger {};
