#pragma once

#include "Support/TemporaryFolder.h"

namespace Tests {

/// An empty folder that is removed with its contents at the end of the test.
using TemporaryFolder = Support::TemporaryFolder;

} // namespace Tests
