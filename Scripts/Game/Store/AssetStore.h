#pragma once

#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {

class FontStore;
class ModelStore;
class SpriteStore;
class TextStore;

/// The way to the four stores, which are on the same object.
class AssetStore final : public SingletonBehaviour<AssetStore> {
public:
    SpriteStore& Sprite() const { return *m_spriteStore; }
    ModelStore& Model() const { return *m_modelStore; }
    FontStore& Font() const { return *m_fontStore; }
    TextStore& Text() const { return *m_textStore; }

private:
    void AfterAwake() override;

    Engine::Ref<SpriteStore> m_spriteStore;
    Engine::Ref<ModelStore> m_modelStore;
    Engine::Ref<FontStore> m_fontStore;
    Engine::Ref<TextStore> m_textStore;
};

} // namespace Velmora::Games::Tidelorn::Game
