// Small behaviours that each try out one feature. Only the template Debug/Tests and a developer's own scenes use them.

#include "Engine/Render/Material.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Core/Initialization/ILoadable.h"
#include "Scripts/Core/Static/TLTime.h"
#include "Scripts/Core/Structs/Condition.h"
#include "Scripts/Core/Structs/Modifier.h"
#include "Scripts/Core/Structs/Reward.h"
#include "Scripts/ORM/Framework.h"

namespace Velmora::Games::Tidelorn::Game {
namespace {

/// Logs whether its conditions hold.
class TestCondition final : public SuperBehaviour {
public:
    // The action lets Evaluate be started by hand; nothing in this class calls it.
    static void Describe(Engine::Fields<TestCondition>& fields) {
        fields.Add("m_Condition", &TestCondition::m_Condition);
        fields.Add("m_Conditions", &TestCondition::m_Conditions);
        fields.Action("Evaluate", &TestCondition::Evaluate);
    }

    // Logs the single condition and the list separately. The list goes through
    // ConditionExtensions, which gives one result for all its entries.
    void Evaluate() {
        Engine::Log::Info("Condition: {}", m_Condition.Evaluate().ToString());
        Engine::Log::Info("Conditions: {}", Core::ConditionExtensions::Evaluate(m_Conditions).ToString());
    }

private:
    Core::Condition m_Condition;
    std::vector<Core::Condition> m_Conditions;
};
ENGINE_BEHAVIOUR(TestCondition);

/// Turns a background and lets its brightness breathe.
class TestEnvironmentCosmosRotation final : public SuperBehaviour {
public:
    static void Describe(Engine::Fields<TestEnvironmentCosmosRotation>& fields) {
        fields.Add("material", &TestEnvironmentCosmosRotation::material);
        fields.Add("rotationSpeed", &TestEnvironmentCosmosRotation::rotationSpeed);
    }

private:
    void OnStart() override {
        // The material is touched only when this lambda runs, so it may be defined ahead of the
        // null check.
        const auto setVariation = [this](float scale) { material->SetProperty("_BrightnessVariationScale", scale); };
        if (!material) return;
        setVariation(0.09f);
        // The tween belongs to this behaviour and ends with it, which matters because the setter
        // captures `this`. It runs from 0.09 to 0.19 and back, starting at the value set just
        // above.
        Engine::Tweens::Value(*this, 0.09f, 0.19f, 2, setVariation).Loop(Engine::Looping::BackAndForth);
    }

    void OnFrame() override {
        // The angle is worked out afresh from the time and not added up frame by frame, so uneven
        // frames cause no drift. A timespan of 20 at the default speed gives 2. Changing the speed
        // makes the angle jump, since the whole timespan is multiplied again.
        if (material) material->SetProperty("_Rotation", Time::Timespan() * rotationSpeed);
    }

    Engine::Material* material = nullptr;
    float rotationSpeed = 0.1f;
};
ENGINE_BEHAVIOUR(TestEnvironmentCosmosRotation);

/// Holds the loading screen until a developer has raised `progress` to 4.
class TestLoader final : public SuperBehaviour, public Core::ILoadable {
public:
    static void Describe(Engine::Fields<TestLoader>& fields) { fields.Add("progress", &TestLoader::progress); }
    Core::LoadItem LoadItem() const override { return m_loadItem; }

private:
    // `progress` is a plain field that announces no change, so it is copied into the load item on
    // every frame.
    void OnFrame() override { m_loadItem.SetProgress(progress); }

    // The 4 is the amount of progress at which the item counts as loaded, so it has to agree with
    // the value named in the class comment.
    Core::LoadItem m_loadItem{"TEST", 4};
    int progress = 0;
};
ENGINE_BEHAVIOUR(TestLoader);

/// Rewards, resources and modifiers to look at in the developer panel.
class TestReward final : public SuperBehaviour {
public:
    // Rewards and modifiers are each registered both as a list and as a single value, so that both
    // forms can be looked at. Nothing in the class reads them.
    static void Describe(Engine::Fields<TestReward>& fields) {
        fields.Add("m_Rewards", &TestReward::m_Rewards);
        fields.Add("m_Reward", &TestReward::m_Reward);
        fields.Add("m_Resources", &TestReward::m_Resources);
        fields.Add("m_Modifiers", &TestReward::m_Modifiers);
        fields.Add("m_Modifier", &TestReward::m_Modifier);
    }

private:
    std::vector<Core::Reward> m_Rewards;
    Core::Reward m_Reward;
    std::vector<Numbers::Resource> m_Resources;
    std::vector<Core::Modifier> m_Modifiers;
    Core::Modifier m_Modifier;
};
ENGINE_BEHAVIOUR(TestReward);

/// A load test: copies a template, and fires its signals, `m_Scale` times over.
class DebugSandboxScaler final : public SuperBehaviour {
public:
    // ShowIf refers to a switch by the name it was registered under, so renaming a switch means
    // changing both strings.
    static void Describe(Engine::Fields<DebugSandboxScaler>& fields) {
        fields.Add("m_Scale", &DebugSandboxScaler::m_Scale);
        fields.Add("m_InstantiateEnabled", &DebugSandboxScaler::m_InstantiateEnabled);
        fields.Add("m_Template", &DebugSandboxScaler::m_Template).ShowIf("m_InstantiateEnabled");
        fields.Add("m_CallEnabled", &DebugSandboxScaler::m_CallEnabled);
        fields.Add("OnCall", &DebugSandboxScaler::OnCall).ShowIf("m_CallEnabled");
        fields.Add("m_CallUpdateEnabled", &DebugSandboxScaler::m_CallUpdateEnabled);
        fields.Add("OnCallUpdate", &DebugSandboxScaler::OnCallUpdate).ShowIf("m_CallUpdateEnabled");
    }

    UISignal<> OnCall;
    UISignal<> OnCallUpdate;

private:
    /// A signal calls its bindings only while it has an observer.
    void OnCreate() override {
        // Done at creation, so the observers are in place before OnStart first invokes a signal.
        OnCall.Subscribe([] {});
        OnCallUpdate.Subscribe([] {});
    }

    void OnStart() override {
        if (m_InstantiateEnabled) {
            // The copies are gathered under one new object, whose name tells the template and the
            // scale in use. The template is looked at only if copying is switched on.
            const std::string name = fmt::format("{} [Scaled by {}]", m_Template.Prototype().Name(), m_Scale);
            Engine::Object& copies = Engine::Object::Create(name);
            Repeat([&] { m_Template.Instantiate(&copies); });
        }
        // Fires after the copying, so the copies already exist when the bindings run.
        if (m_CallEnabled) Repeat([this] { OnCall.Invoke(); });
    }

    void OnFrame() override {
        // The load comes back on every frame: a scale of 100 means 100 invocations per frame.
        if (m_CallUpdateEnabled) Repeat([this] { OnCallUpdate.Invoke(); });
    }

    // A fractional scale rounds up, so 2.5 runs the action three times, for i = 0, 1 and 2. A
    // scale of zero or less runs it not at all.
    void Repeat(const std::function<void()>& action) const {
        for (int i = 0; static_cast<float>(i) < m_Scale; ++i) action();
    }

    float m_Scale = 1;
    bool m_InstantiateEnabled = false;
    Engine::Template m_Template;
    bool m_CallEnabled = false;
    bool m_CallUpdateEnabled = false;
};
ENGINE_BEHAVIOUR(DebugSandboxScaler);

/// A note of the culture that a test scene was made for.
class DebugCulture final : public SuperBehaviour {
public:
    // The text is only stored and shown; the class does not apply it to anything.
    static void Describe(Engine::Fields<DebugCulture>& fields) { fields.Add("m_Culture", &DebugCulture::m_Culture); }

private:
    std::string m_Culture;
};
ENGINE_BEHAVIOUR(DebugCulture);

} // namespace
} // namespace Velmora::Games::Tidelorn::Game
