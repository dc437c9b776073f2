/*
 * Answers questions about a screen and animates the change from one to the next. Without a
 * GameManager a screen counts as unlocked and not dirty; with one, the unlocks decide by name and
 * game mode.
 */
#include "Scripts/Game/UI/Content/Content.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Sections/Unlocks.h"
#include "Scripts/Core/Static/GameState.h"
#include "Scripts/Game/Manager/GameManager.h"

namespace Velmora::Games::Tidelorn::Game::UI {

Content* Content::Of(const Engine::Template& screen) {
    return screen ? &screen.Prototype().Require<Content>() : nullptr;
}

bool Content::IsUnlocked() const {
    if (!GameManager::Exists()) return true;
    return Core::GameState::Unlocks().IsContentUnlocked(Name(), GameManager::Instance()->GameMode());
}

bool Content::IsDirty() const {
    if (!GameManager::Exists()) return false;
    return Core::GameState::Unlocks().IsContentDirty(Name(), GameManager::Instance()->GameMode());
}

void Content::SlideOver(Content& previous, bool isFromLeft, Engine::Action done) {
    // With a parent 1000 wide, isFromLeft gives a travel of +1000: a new screen meant for x = 0
    // goes from -1000 to 0, while the old one goes from 0 to 1000.
    const Engine::Vec2 travel{GetTransform().Parent()->Size().x * (isFromLeft ? 1.0f : -1.0f), 0.0f};
    const auto slide = [travel](Engine::Transform& screen) {
        return Engine::Tweens::MoveAnchored(screen, screen.AnchoredPosition() + travel, 0.2f)
            .Eased(Engine::Ease::InOutCubic);
    };
    // Moved back before its slide is set up, because the target is worked out from the position at
    // that time.
    GetTransform().SetAnchoredPosition(GetTransform().AnchoredPosition() - travel);
    slide(GetTransform());
    slide(previous.GetTransform()).Then({&previous, [&previous, done] {
                                             previous.GetObject().Destroy();
                                             done();
                                         }});
}

} // namespace Velmora::Games::Tidelorn::Game::UI
