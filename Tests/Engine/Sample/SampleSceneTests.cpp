/*
 * Runs the sample scene offscreen once for each of three device shapes. A drag, a tap and typed
 * text exercise the list and the input field, then each locale is selected in turn, checked for
 * text that overflows and saved as a picture. SampleText and SampleWater are behaviours registered
 * here, so that templates can name them.
 */
#include "Engine/Assets/Assets.h"
#include "Engine/Host/Application.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/BlurredImage.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/TextElement.h"
#include "Support/Files.h"
#include "Tests/Common/InterfaceTest.h"

namespace Engine {
namespace {

/// Keeps the text element beside it in the selected language.
class SampleText final : public Behaviour {
public:
    static void Describe(Fields<SampleText>& fields) { fields.Add("m_Text", &SampleText::m_Text); }

private:
    void OnFrame() override {
        // The number comes from the parent, since this object sits inside the row it numbers.
        // Indices count from 0, so the first row shows 1. Resolving anew in each frame is what
        // lets a change of locale show without any notification.
        const std::string place = std::to_string(GetObject().Parent()->SiblingIndex() + 1);
        GetObject().Require<TextElement>().SetText(m_Text.With("place", place).Resolve());
    }

    LocalizedText m_Text;
};

class SampleWater final : public WorldRenderer {
    void Draw(Batcher& batcher, const Camera& camera) const override {
        Material& water = *GetMaterial();
        // Dividing both sides by the height gives the aspect ratio and 1: a view 16 wide and 10
        // high yields (1.6, 1).
        water.SetProperty("_View", camera.View().Size() / camera.View().Height());
        water.SetProperty("_BaseColor", Color::FromRgb(0x07455C));
        water.SetProperty("_AccentColor", Color::FromRgb(0x2FD6C8));
        water.SetProperty("_AccentNoiseScale", 4.0f);
        water.SetProperty("_AccentNoisePower", 1.5f);
        water.SetProperty("_AccentNoiseEdge_2", 0.9f);
        batcher.DrawShaded(water);
    }
};

ENGINE_BEHAVIOUR(SampleText);
ENGINE_BEHAVIOUR(SampleWater);

struct Device {
    const char* Name;
    DeviceKind Kind;
    glm::ivec2 Size;
};

// GoogleTest finds this overload by argument lookup and prints the device's name instead of its
// raw bytes.
void PrintTo(const Device& device, std::ostream* out) { *out << device.Name; }

class SampleScene : public InterfaceTest, public testing::WithParamInterface<Device> {};

/// It leaves its pictures in the build folder, under sample/.
TEST_P(SampleScene, AnswersAFingerAndShowsEveryLanguage) {
    const auto& [name, kind, size] = GetParam();
    const std::filesystem::path build = Assets::Root() / "../..";
    Assets::Mount(build / "tests/Sample");
    Application application({.Device = kind, .Size = size, .IsOffscreen = true});
    Object& scene = Template("Scenes/Sample").Instantiate();
    Object& panel = *scene.Find("Interface/Safe/Panel");
    panel.Require<BlurredImage>().SetSource(Scene::Find<BlurSource>());
    // The rows must overfill the list, or the drag below has nothing to scroll.
    for (int row = 0; row < 55; ++row) Template("Sample/Row").Instantiate(panel.Find("List/Rows"));
    Tweens::Spin(scene.Find("Orbit")->GetTransform(), 360, 4);
    RunFrames(2);

    const Rect list = panel.Find("List")->GetTransform().WorldRect();
    // World y grows upwards, so the finger moves up by a third of the list and the offset must end
    // above 0.
    Drag(list.Center(), list.Center() + Vec2{0, list.Height() / 3}, 0.2);
    Tap(*panel.Find("Input"));
    Input::Push(TextInput{"Grüße <b> 海 바다"});
    RunSeconds(0.2);
    EXPECT_GT(Scene::Find<ScrollView>()->Offset(), 0);
    // The tag stays in the field's text as it was typed.
    EXPECT_EQ(Scene::Find<InputField>()->Text(), "Grüße <b> 海 바다");

    std::filesystem::create_directories(build / "sample");
    std::set<std::string> titles;
    for (const std::string_view locale : Localization::Locales()) {
        Localization::SelectLocale(locale);
        // SampleText resolves its text in OnFrame, so frames must pass before the new language can
        // be checked.
        RunFrames(2);
        for (const auto* text : Scene::FindAll<TextElement>()) EXPECT_TRUE(text->Fits()) << text->PlainText();
        titles.insert(panel.Find("Title")->Require<TextElement>().PlainText());
        EXPECT_LE(application.Draw(), 40);
        Support::Files::Write(build / fmt::format("sample/{}-{}.png", name, locale),
                              application.ReadPixels().EncodePng());
    }
    // Two locales that share a title would make the set smaller than the list, which exposes an
    // untranslated one.
    EXPECT_EQ(titles.size(), Localization::Locales().size());
}

INSTANTIATE_TEST_SUITE_P(Devices, SampleScene,
                         testing::Values(Device{"Window", DeviceKind::Phone, {540, 1170}},
                                         Device{"Phone", DeviceKind::Phone, {1170, 2532}},
                                         Device{"Tablet", DeviceKind::Tablet, {2560, 1600}}));

} // namespace
} // namespace Engine
