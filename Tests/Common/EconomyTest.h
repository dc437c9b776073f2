#pragma once

#include <fmt/ranges.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Scripts/Core/Definitions/DefinitionStore.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/ModifierStore.h"
#include "Scripts/Game/Manager/ResourceManager.h"
#include "Support/Files.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tests/Support/EngineTest.h"

namespace Velmora::Games::Tidelorn::Numbers {

inline void PrintTo(HugeNumber number, std::ostream* out) { *out << number.Value() << 'e' << number.Exponent(); }
inline void PrintTo(Resource resource, std::ostream* out) { *out << resource.ToPreviewString(); }

} // namespace Velmora::Games::Tidelorn::Numbers

namespace Velmora::Games::Tidelorn::Game {

/// The economy's managers over a saved game, without the aquarium and the interface.
class EconomyTest : public EngineTest {
public:
    /// Sections by their keys, in their stored form.
    using Save = std::map<std::string, std::string>;

    /// Each test is a device of its own, with nothing saved on it.
    EconomyTest() {
        Engine::Preferences().Close();
        Engine::Assets::Mount(m_assets.Path());
    }

    /// Stands in for one of the game's tables. Call it before Start.
    void Define(std::string_view table, std::string_view json) {
        std::filesystem::create_directories(m_assets.Path() / "Definitions");
        Support::Files::Write(m_assets.Path() / fmt::format("Definitions/{}.json", table), json);
    }

    /// What the loading scene does.
    static void Load(const Save& save = {}) {
        for (const auto& [key, text] : save) Engine::Preferences().SetString(key, text);
        Build(
            R"(<Object name="Loading"><NewGame/><ActionQueue/><EventManager/><Object name="Definitions" template="Managers/DefinitionStore"/></Object>)");
        Await(Core::GameState::Load());
        RunSeconds(0.2);
    }

    static void Start(const Save& save = {}) {
        Load(save);
        Engine::Template("Managers/Economy").Instantiate();
        RunFrames(4);
    }

    /// The saved creatures of a player who has evolved into `active`.
    static std::string CreaturesUpTo(int active, int foodLevel = 1) {
        std::vector<std::string> creatures;
        for (int id = 0; id <= active; ++id) {
            creatures.push_back(fmt::format(R"({{"m_Id":{},"m_IsUnlocked":true,"m_IsAlive":true,"m_FoodLevel":{}}})",
                                            id, id > 0 && id < active ? foodLevel : 0));
        }
        return fmt::format(R"({{"List":[{}]}})", fmt::join(creatures, ","));
    }

    /// A section as the next start would find it.
    template <class Section>
    static Section Stored() {
        return Engine::FromJson<Section>(Engine::Preferences().GetString(Engine::NameOf(Section::OPTION)).value());
    }

    static ResourceManager& Balances() { return *ResourceManager::Instance(); }
    static float Energy() { return Balances().DefaultEnergy().Amount().ToFloat(); }

private:
    Tests::TemporaryFolder m_assets;
};

} // namespace Velmora::Games::Tidelorn::Game
