#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Core/Enums/ContentName.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game::UI {

/// Base of every screen that the navigation bar or a tab control shows. A screen is made anew each time.
class Content : public SuperBehaviour {
public:
    /// The screen as its template describes it, to be asked before there is an instance. Null for an empty template.
    static Content* Of(const Engine::Template& screen);

    /// Showing it puts the game into the prestige mode.
    virtual bool IsPrestige() const = 0;
    virtual Core::ContentName Name() const = 0;

    bool IsUnlocked() const;
    /// Its button carries the "new" badge.
    bool IsDirty() const;

    /// Slides in from one side of its parent and pushes the other screen out, which is then destroyed.
    void SlideOver(Content& previous, bool isFromLeft, Engine::Action done);
};

} // namespace Velmora::Games::Tidelorn::Game::UI
