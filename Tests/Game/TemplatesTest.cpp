#include "Engine/Assets/Assets.h"
#include "Tests/Support/EngineTest.h"

namespace {

using TemplatesTest = EngineTest;

// A dialog's file is otherwise read only when a player first opens it.
TEST_F(TemplatesTest, EverySceneAndTemplateLoads) {
    int count = 0;
    for (const std::string folder : {"Scenes", "Templates"}) {
        for (std::string name : Engine::Assets::List(folder, ".xml")) {
            name.resize(name.rfind('.'));
            if (folder == "Templates") name.erase(0, folder.size() + 1);
            EXPECT_NO_THROW(Engine::Template(name).Prototype()) << name;
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

} // namespace
