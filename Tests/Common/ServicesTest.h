#pragma once

#include <optional>

#include "Platform/Services.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tests/Support/EngineTest.h"

/// A running engine with the platform's services over a new data folder, and so with a real backend on loopback.
class ServicesTest : public EngineTest {
public:
    Tests::TemporaryFolder Folder;
    std::optional<Platform::Services> Services{Folder.Path()};
};
