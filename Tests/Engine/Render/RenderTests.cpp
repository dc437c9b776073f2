/*
 * Checks drawing from the vertices of a batch up to the pixels of a finished frame. The first
 * tests treat the batcher, the atlas and the packing of its pages as plain data. The Drawing tests
 * own an offscreen application, paint in a subscriber of OnDrawOverlay, and compare colors read
 * back or the number of draw calls. Order matters in those subscribers: what is drawn before
 * MarkBlurSource is the world that a later DrawBackdrop shows blurred, like glass. The atlas and
 * the loading of sprites are static, so a test that counts patches first takes away what earlier
 * ones left.
 */
#include "Engine/Host/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Skyline.h"
#include "Support/Files.h"
#include "Tests/Common/TemporaryFolder.h"
#include "Tests/Support/EngineTest.h"

namespace Engine {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1}, WHITE{};

Rect BoundsOf(const Batcher& batcher) {
    // Starts inside out, so that the first vertex sets both corners. Without vertices it stays
    // that way.
    Rect bounds{Vec2{1e9f}, Vec2{-1e9f}};
    for (const Vertex& vertex : batcher.Vertices()) {
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    }
    return bounds;
}

TEST(Batcher, ClipsShapesWithTheirPicturesAndKeepsThemInOneBatch) {
    const Sprite icon("Icons/Star");
    Batcher batcher;
    batcher.Begin({200, 200});
    batcher.PushClip({{0, 0}, {100, 100}});
    // Clips narrow each other: 0 to 100 and 50 to 200 leave 50 to 100 across. The first sprite,
    // from 120 to 180, is inside this clip but outside the one before, and must leave no vertices.
    batcher.PushClip({{50, 0}, {200, 200}});
    batcher.DrawSprite(icon, {{120, 0}, {180, 60}}, WHITE);
    EXPECT_TRUE(batcher.Vertices().empty());

    batcher.DrawSprite(icon, {{0, 0}, {100, 100}}, WHITE);
    EXPECT_EQ(BoundsOf(batcher), (Rect{{50, 0}, {100, 100}}));
    const AtlasRegion region = batcher.RegionFor(icon, {100, 100});
    // The sprite spans 0 to 100, so a position divided by 100 is the place in the picture that
    // belongs there. A corner cut at x = 50 must show the middle of the picture, not its edge
    // squeezed inwards.
    for (const Vertex& vertex : batcher.Vertices()) {
        EXPECT_LT(glm::distance(vertex.Uv, region.At(vertex.Position / 100.0f)), 1e-6f);
    }

    // Turned about the middle of the clip, the large sprite still covers all of it: the clip's
    // corners are about 56 away, the sprite's sides 150. What remains must be the clip itself, 50
    // by 100.
    batcher.SetTransform(Affine::From({75, 50}, 30, Vec2{1}));
    batcher.DrawSprite(icon, Rect::FromCenter({}, {300, 300}), Paint::Light(RED));
    EXPECT_LT(glm::distance(BoundsOf(batcher).Size(), {50, 100}), 0.01f);
    // A small plain area joins the batch of the sprites instead of opening its own.
    batcher.DrawRect(Rect::FromCenter({}, {5, 5}), WHITE);
    EXPECT_EQ(batcher.Batches().size(), 1);

    // Only a large plain area is worth a call of its own.
    batcher.DrawRect(Rect::FromCenter({}, {300, 300}), WHITE);
    ASSERT_EQ(batcher.Batches().size(), 2);
    EXPECT_TRUE(batcher.Batches().back().IsPlain);
}

TEST(Atlas, GivesEachPictureItsOwnPlaceAndOpensNewPages) {
    RandomStream chance;
    for (int i = 0; i < 120; ++i) Atlas::Add(Bitmap(chance.Range(1, 900), chance.Range(1, 900)));

    const std::vector patches = Atlas::TakePatches();
    const auto areaOf = [](const Atlas::Patch& patch) {
        return Rect::FromSize({patch.X, patch.Y}, {patch.Pixels.Width(), patch.Pixels.Height()});
    };
    for (const Atlas::Patch& patch : patches) {
        EXPECT_LE(areaOf(patch).Max.x, Atlas::PAGE_WIDTH);
        EXPECT_LE(areaOf(patch).Max.y, Atlas::PAGE_HEIGHT);
        // Each patch overlaps itself, so a count of one means that no other patch on its page
        // touches it.
        EXPECT_EQ(std::ranges::count_if(patches,
                                        [&](const Atlas::Patch& other) {
                                            return other.Page == patch.Page && areaOf(other).Overlaps(areaOf(patch));
                                        }),
                  1);
    }
    EXPECT_GT(patches.back().Page, 0);
    // Two less than the page is the most that fits each way; a later test adds a picture of just
    // that size.
    EXPECT_THROW(Atlas::Add(Bitmap(Atlas::PAGE_WIDTH - 1, 1)), ArgumentError);
    EXPECT_THROW(Atlas::Add(Bitmap(1, Atlas::PAGE_HEIGHT - 1)), ArgumentError);
}

TEST(Skyline, FillsAPageTightlyFromTheBottomAndNeverTwice) {
    constexpr int SIZE = 1024;
    Skyline page(SIZE, SIZE);
    RandomStream chance;
    std::vector<Rect> taken;
    float area = 0, top = 0;
    // Goes on until a picture finds no place, which is also when the page has to be well filled.
    for (;;) {
        const Vec2 size{chance.Range(4, 160), chance.Range(4, 160)};
        const std::optional place = page.Take(static_cast<int>(size.x), static_cast<int>(size.y));
        if (!place) break;
        const Rect placed = Rect::FromSize({place->X, place->Y}, size);
        // A rectangle equals its intersection with the page only if it lies wholly inside.
        EXPECT_TRUE((Rect{{}, Vec2{SIZE}}.Intersection(placed) == placed));
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(placed); }));
        taken.push_back(placed);
        area += size.x * size.y;
        top = std::max(top, placed.Max.y);
        // What it holds stays low: little more than its area spread across the width, and one picture more.
        EXPECT_LE(top, area / SIZE * 1.2f + 160) << taken.size();
    }
    // At the first refusal more than 838,860 of the 1,048,576 pixels must be in use.
    EXPECT_GT(area, SIZE * SIZE * 0.8f);
    // Sizes that are empty or wider than the page get no place, even with room left.
    EXPECT_FALSE(page.Take(0, 5));
    EXPECT_FALSE(page.Take(SIZE + 1, 1));
}

using Sprites = EngineTest;

TEST_F(Sprites, AreReadOnlyWhenDrawnNoFinerThanTheyAreShownAndMeanwhileStandInForEachOther) {
    // Finishes and clears what earlier tests asked for, so that the patches counted below are this
    // sprite's own.
    Sprite::AwaitArrivals();
    Atlas::TakePatches();
    const Sprite sprite("Effects/Glow");
    EXPECT_EQ(sprite.Size(), Vec2(256));
    // The size is known already, but no pixels have gone to the atlas.
    EXPECT_TRUE(Atlas::TakePatches().empty());
    const auto texelsAcross = [&](float scale) {
        // Asking for a region is also what starts loading the level for that scale, so the calls
        // below are requests as well as measurements.
        const AtlasRegion& region = sprite.Region(scale);
        return std::lround((region.TopRight.x - region.BottomLeft.x) * Atlas::PAGE_WIDTH);
    };

    EXPECT_EQ(texelsAcross(0.46f), 0) << "nothing, until the pixels are there";
    EXPECT_TRUE(Sprite::IsAnyLoading());
    Sprite::AwaitArrivals();
    EXPECT_FALSE(Sprite::IsAnyLoading());
    // Only the level of 128 has arrived, so it stands in at every scale while these calls ask for
    // the others.
    for (const auto& [scale, texels] : {std::pair(0.001f, 128), {0.25f, 128}, {0.46f, 128}, {0.7f, 128}}) {
        EXPECT_EQ(texelsAcross(scale), texels) << "the nearest level stands in at " << scale;
    }
    Sprite::AwaitArrivals();
    // The level is the smallest that is no coarser than shown: 256 * 0.46 is about 118 and takes
    // 128, 256 * 0.7 is about 179 and takes 256. It ends at 16 below and at the full 256 above.
    // The level of 32 is never asked for, which leaves four patches.
    for (const auto& [scale, texels] : {std::pair(0.001f, 16), {0.25f, 64}, {0.46f, 128}, {0.7f, 256}, {3.0f, 256}}) {
        EXPECT_EQ(texelsAcross(scale), texels) << scale;
    }
    // Each level that was drawn, and no other.
    EXPECT_EQ(Atlas::TakePatches().size(), 4);
    EXPECT_THROW(Sprite("Effects/Nothing"), DataError);
}

TEST(WindowOptions, TakeOnlySizesThatAScreenCouldHave) {
    EXPECT_EQ(WindowOptions::ParseSize("540x1170"), glm::ivec2(540, 1170));
    // The whole text has to be a size, so anything after the second number is refused, as are
    // zero, negative and huge sides.
    for (const char* text : {"", "540", "540x", "0x0", "-540x1170", "540x1170x2", "540x1170px", "99999x600"}) {
        EXPECT_FALSE(WindowOptions::ParseSize(text)) << text;
    }
}

class Drawing : public EngineTest {
protected:
    /// Positions are from the bottom left.
    static std::array<int, 3> ColorAt(const Bitmap& picture, int x, int y) {
        // Rows of a bitmap count from the top: in a picture 400 high, y = 0 is row 399.
        const Pixel pixel = picture.At(x, picture.Height() - 1 - y);
        return {pixel.r, pixel.g, pixel.b};
    }

    static auto Near(int r, int g, int b) {
        // Allows 3 either way, for the rounding of blended colors.
        const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 3), testing::Le(value + 3)); };
        return testing::ElementsAre(near(r), near(g), near(b));
    }

    // At this size the coordinates that the subscribers draw in are also the pixels that ColorAt
    // reads.
    Application m_application{{.Size = glm::ivec2{200, 400}, .IsOffscreen = true}};
};

TEST_F(Drawing, SortsAndTintsTheWorldAsTheCameraSeesIt) {
    Build(R"(<Object>
      <Object position="10 0"><Camera m_OrthographicSize="2"/></Object>
      <Object position="10 1" scale="0.5"><SpriteRenderer m_Sprite="Effects/StarBase" m_Material="Waves" m_SortingLayer="1" m_SortingOrder="-5"/></Object>
      <Object position="10 1" scale="0.5"><SpriteRenderer m_Sprite="Effects/StarBase" m_Color="#0000FF" m_SortingOrder="5"/></Object>
      <Object position="10 -1" scale="0.5">
        <SpriteRenderer m_Sprite="Effects/StarBase" m_Color="#00FF00" m_Glow="1" m_SortingOrder="2"/>
        <SpriteRenderer m_Sprite="Effects/StarBase" m_Color="#0000FF" m_SortingOrder="1"/>
      </Object>
    </Object>)");
    Material::Get("Waves").SetTint(RED);
    // An orthographic size of 2 shows 4 units over 400 pixels, so 100 pixels are one unit. The
    // middle (100, 200) is the camera's (10, 0), and 100 pixels further up is (10, 1).
    EXPECT_EQ(Camera::Main()->ToWorld({100, 300}), Vec2(10, 1));

    // One draw call has to do for all four sprites, in spite of the material and the glow.
    EXPECT_EQ(m_application.DrawComplete(), 1);
    const Bitmap picture = m_application.ReadPixels();
    // The sorting layer counts before the order: layer 1 with order -5 lies over order 5 in the
    // default layer.
    EXPECT_THAT(ColorAt(picture, 100, 300), Near(255, 0, 0));
    // The glowing green adds to the blue beneath it instead of covering it, which gives cyan.
    EXPECT_THAT(ColorAt(picture, 100, 100), Near(0, 255, 255));
    EXPECT_THAT(ColorAt(picture, 5, 200), Near(0, 0, 0));

    const Tests::TemporaryFolder folder;
    Support::Files::Write(folder.Path() / "shot.png", picture.EncodePng());
    EXPECT_EQ(ColorAt(Bitmap::LoadPng(folder.Path() / "shot.png"), 110, 290), ColorAt(picture, 110, 290));
}

TEST_F(Drawing, ABackdropShowsItsSourceBlurredAndNothingDrawnSince) {
    Application::OnDrawOverlay.Subscribe({this, [](Batcher& batcher) {
                                              batcher.DrawRect({{0, 0}, {200, 200}}, RED);
                                              batcher.DrawRect({{0, 200}, {200, 400}}, BLUE);
                                              batcher.MarkBlurSource();
                                              // Drawn after the mark, so this green must not show
                                              // through the glass, only beside it.
                                              batcher.DrawRect({{0, 0}, {200, 400}}, GREEN);
                                              batcher.DrawBackdrop({}, {{0, 0}, {100, 400}}, Color{0, 0, 0});
                                          }});
    const Bitmap picture = Application::CaptureScreen();
    // Under a black tint half of the source remains, so 255 becomes 128.
    EXPECT_THAT(ColorAt(picture, 50, 50), Near(128, 0, 0));
    EXPECT_THAT(ColorAt(picture, 50, 350), Near(0, 0, 128));
    // Just below the seam at y = 200 the blur mixes red and blue, still without any green.
    EXPECT_THAT(ColorAt(picture, 50, 195), testing::ElementsAre(testing::Gt(64), 0, testing::Gt(20)));
    EXPECT_THAT(ColorAt(picture, 150, 50), Near(0, 255, 0));
}

TEST_F(Drawing, TheWorldIsLeftOutOnlyWhereOpaqueGlassHidesIt) {
    // Only the glass of opacity 0.9 must leave the world in place. The edge at 10.5 fills half a
    // pixel, which still needs the world behind it although the rest of the glass hides it.
    const std::tuple<Rect, float, bool> cases[] = {{{{0, 0}, {200, 200}}, 1.0f, true},
                                                   {{{0, 0}, {200, 200}}, 0.9f, false},
                                                   {{{0, 50}, {200, 200}}, 1.0f, true},
                                                   {{{10.5f, 0}, {150, 200}}, 1.0f, true}};
    Rect glass;
    bool isCovered = false;
    float opacity = 0;
    Application::OnDrawOverlay.Subscribe({this, [&](Batcher& batcher) {
                                              batcher.DrawRect({{0, 0}, {200, 400}}, GREEN);
                                              batcher.MarkBlurSource();
                                              batcher.DrawBackdrop(Sprite("Interface/Sheet"), glass,
                                                                   {0, 0, 0, opacity});
                                              isCovered = !batcher.Covers().empty();
                                          }});
    for (const auto& each : cases) {
        bool hides = false;
        // Sets the variables that the subscriber refers to, so the next capture draws this case.
        std::tie(glass, opacity, hides) = each;
        const Bitmap picture = Application::CaptureScreen();
        EXPECT_EQ(isCovered, hides);
        const std::span pixels(picture.Data(), static_cast<size_t>(picture.Width()) * picture.Height());
        // The world is green everywhere and glass keeps about 128 of it. A pixel whose world was
        // left out without opaque glass over it would have the green of the cleared screen and
        // pull the minimum down.
        EXPECT_GT(std::ranges::min(pixels, {}, &Pixel::g).g, 120) << "a gap shows the cleared screen";
    }
}

TEST_F(Drawing, LeavesOutWhatLaterGlassHidesAndDrawsWhatLiesBetweenTwoPanes) {
    // The world and an interface layer under a pane of glass over the whole screen; a layer over that, of which a
    // second pane hides the left half.
    const Sprite panel("Interface/Panel");
    bool hasHiddenLayers = true;
    Application::OnDrawOverlay.Subscribe({this, [&](Batcher& batcher) {
                                              batcher.DrawRect({{0, 0}, {200, 400}}, GREEN);
                                              batcher.MarkBlurSource();
                                              // This sprite lies wholly under the first pane, so
                                              // the picture must be the same without it.
                                              if (hasHiddenLayers)
                                                  batcher.DrawSprite(panel, {{0, 0}, {200, 400}}, BLUE);
                                              batcher.DrawBackdrop({}, {{0, 0}, {200, 400}}, Color{0.2f, 0, 0});
                                              batcher.DrawSprite(panel, {{20, 150}, {180, 250}}, RED);
                                              batcher.DrawBackdrop({}, {{0, 0}, {100, 400}}, Color{0, 0, 0.2f});
                                          }});
    // The pictures arrive first, and with them the world is blurred again.
    m_application.DrawComplete();
    const int drawCalls = m_application.DrawComplete();
    const Bitmap picture = m_application.ReadPixels();
    EXPECT_THAT(ColorAt(picture, 150, 200), Near(255, 0, 0));
    // The second pane shows the green world and its own blue tint (half of 0.2 * 255 is about 25),
    // but none of the red sprite right beneath it.
    EXPECT_THAT(ColorAt(picture, 50, 200), testing::ElementsAre(0, testing::Gt(100), testing::Gt(20)));
    // Below the sprite and right of the second pane, only the first pane with its red tint is
    // seen.
    EXPECT_THAT(ColorAt(picture, 150, 50), testing::ElementsAre(testing::Gt(20), testing::Gt(100), 0));

    hasHiddenLayers = false;
    EXPECT_EQ(m_application.DrawComplete(), drawCalls) << "the hidden layers cost no draw call";
    EXPECT_EQ(m_application.ReadPixels(), picture);
}

TEST_F(Drawing, GlassOverGlassLooksAsItWouldOverAnythingElse) {
    // A pane of the same tint as the glass under it is left out where it fills whole pixels; one of another is drawn.
    const std::tuple<Color, bool> cases[] = {
        {{0.2f, 0.4f, 0.6f}, true}, {{0.2f + 4 / 255.0f, 0.4f, 0.6f}, false}, {{0.1f, 0.4f, 0.6f}, false}};
    const Sprite panel("Interface/Panel");
    // The edges lie between pixels, so the rim is filled only in part and has to be drawn even
    // where the middle can be left out.
    const Rect card{{20.3f, 40.6f}, {180.7f, 350.2f}};
    Color tint;
    bool isOverGlass = false;
    std::vector<Batcher::Shown> shown;
    Application::OnDrawOverlay.Subscribe({this, [&](Batcher& batcher) {
                                              batcher.DrawRect({{0, 0}, {200, 200}}, RED);
                                              batcher.DrawRect({{0, 200}, {200, 400}}, BLUE);
                                              batcher.MarkBlurSource();
                                              if (isOverGlass) {
                                                  batcher.DrawBackdrop({}, {{0, 0}, {200, 400}}, {0.2f, 0.4f, 0.6f});
                                                  batcher.DrawRect({{0, 0}, {200, 400}}, Color{1, 1, 1, 0.3f});
                                              }
                                              batcher.DrawBackdrop(panel, card, tint, 0.25f);
                                              // Replaced with each frame, so the count further
                                              // down sees the last one, drawn over glass.
                                              batcher.FindShown(shown);
                                          }});
    for (const auto& [each, isLeftOut] : cases) {
        tint = each;
        // Each tint is drawn first straight over the world and then over glass, and both must look
        // the same whether the pane was left out or not.
        isOverGlass = false;
        m_application.DrawComplete();
        const Bitmap alone = m_application.ReadPixels();
        isOverGlass = true;
        m_application.DrawComplete();
        const Bitmap over = m_application.ReadPixels();

        // Only the middle of the sprite is opaque, and only it is compared.
        int differing = 0;
        for (int y = static_cast<int>(card.Min.y) + 17; y < static_cast<int>(card.Max.y) - 17; ++y) {
            for (int x = static_cast<int>(card.Min.x) + 17; x < static_cast<int>(card.Max.x) - 17; ++x) {
                differing += ColorAt(over, x, y) != ColorAt(alone, x, y);
            }
        }
        EXPECT_EQ(differing, 0) << tint.r;
        // Drawn only along the edges of the pixels that it fills whole.
        const auto isEdge = [](const Batcher::Shown& batch) {
            // Four parts, each one pixel across its shorter side, are the strips that remain when
            // the middle is left out.
            return batch.Count == 4 && std::ranges::all_of(batch.All(), [](const Rect& part) {
                       return std::min(part.Width(), part.Height()) == 1;
                   });
        };
        EXPECT_EQ(std::ranges::count_if(shown, isEdge), isLeftOut ? 1 : 0) << tint.r;
    }
}

TEST_F(Drawing, GlassKeepsTheWorldAsLastSeenWhileItHidesItWhole) {
    Color world = RED;
    Rect glass{{0, 0}, {200, 400}};
    const void* source = this;
    unsigned revision = 0;
    Application::OnDrawOverlay.Subscribe({this, [&](Batcher& batcher) {
                                              batcher.DrawRect({{0, 0}, {200, 400}}, world);
                                              // The pointer and the number only say which world
                                              // this is and whether it has changed; the blur is
                                              // kept while both stay the same and glass hides
                                              // everything.
                                              batcher.MarkBlurSource(source, revision);
                                              batcher.DrawBackdrop({}, glass, Color{0, 0, 0});
                                          }});
    const auto glassColor = [&] { return ColorAt(Application::CaptureScreen(), 100, 200); };
    EXPECT_THAT(glassColor(), Near(128, 0, 0)) << "blurred once, with nothing yet to keep";
    world = BLUE;
    // The world is blue by now, but it is hidden and was not said to have changed, so the glass
    // keeps the red.
    EXPECT_THAT(glassColor(), Near(128, 0, 0));

    // Blurred again as soon as any of the world shows, or it is another world.
    glass.Max.y = 399;
    // One uncovered row at the top is enough to have the world blurred again.
    EXPECT_THAT(glassColor(), Near(0, 0, 128));
    // The glass is whole again, so the new blur can only come from the other source.
    glass.Max.y = 400;
    world = GREEN;
    source = &world;
    EXPECT_THAT(glassColor(), Near(0, 128, 0));
    // Or the same world, said to have changed behind the glass.
    world = RED;
    EXPECT_THAT(glassColor(), Near(0, 128, 0));
    ++revision;
    EXPECT_THAT(glassColor(), Near(128, 0, 0));
}

TEST_F(Drawing, DrawsAFrameOnlyIfItLooksOtherThanTheLastOrIsForced) {
    Color color = RED;
    Application::OnDrawOverlay.Subscribe({this, [&](Batcher& batcher) {
                                              batcher.DrawRect({{0, 0}, {200, 400}}, GREEN);
                                              batcher.MarkBlurSource();
                                              batcher.DrawBackdrop({}, {{0, 0}, {200, 400}}, Color{0, 0, 0});
                                              batcher.DrawRect({{50, 50}, {150, 150}}, color);
                                          }});
    // The second frame keeps the blur of the first.
    EXPECT_EQ(m_application.Draw(), 5);
    // Keeping the blur saves three of the five draw calls.
    EXPECT_EQ(m_application.Draw(), 2);
    EXPECT_TRUE(m_application.LastFrameWasDrawn());
    // Nothing has changed since the last frame, so nothing is drawn, and the pixels read below are
    // still those of the frame before.
    EXPECT_EQ(m_application.Draw(), 0);
    EXPECT_FALSE(m_application.LastFrameWasDrawn());
    EXPECT_THAT(ColorAt(m_application.ReadPixels(), 100, 100), Near(255, 0, 0));

    color = BLUE;
    EXPECT_GT(m_application.Draw(), 0);
    EXPECT_THAT(ColorAt(m_application.ReadPixels(), 100, 100), Near(0, 0, 255));
    // DrawComplete draws even though the color is the same as in the frame before; a plain Draw
    // after it again has nothing to do.
    EXPECT_GT(m_application.DrawComplete(), 0);
    EXPECT_TRUE(m_application.LastFrameWasDrawn());
    EXPECT_EQ(m_application.Draw(), 0);
}

TEST_F(Drawing, PicturesOnDifferentPagesShareADrawCallAlsoWhenAPageIsAddedLater) {
    std::vector regions{Atlas::Add(Bitmap(8, 8, {255, 0, 0, 255}))};
    Application::OnDrawOverlay.Subscribe({this, [&](Batcher& batcher) {
                                              // The list grows between the two frames, and each
                                              // picture gets its own square, 100 further up than
                                              // the last.
                                              for (std::size_t i = 0; i < regions.size(); ++i) {
                                                  batcher.DrawRegion(regions[i],
                                                                     Rect::FromSize({0, i * 100}, {100, 100}), WHITE);
                                              }
                                          }});
    // Draws once with only the first picture, so that the second page really is added later.
    m_application.Draw();
    // Too large for what is left of the first page, and taller than the texture has been so far.
    regions.push_back(Atlas::Add(Bitmap(Atlas::PAGE_WIDTH - 2, Atlas::PAGE_HEIGHT - 2, {0, 255, 0, 255})));
    // On the same page the two pictures would prove nothing about sharing a call across pages.
    ASSERT_GT(regions.back().Page, regions.front().Page);

    EXPECT_EQ(m_application.Draw(), 1);
    EXPECT_THAT(ColorAt(m_application.ReadPixels(), 50, 50), Near(255, 0, 0));
    EXPECT_THAT(ColorAt(m_application.ReadPixels(), 50, 150), Near(0, 255, 0));
}

TEST_F(Drawing, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    Application::OnOpenUrl.Subscribe({this, [&](const std::string& url) { opened.push_back(url); }});
    for (const char* url : {"file:///bin/sh", "--help", "", "https://example.org/?a=$(b)"}) Application::OpenUrl(url);
    // The accepted address arrives unchanged, with its $(b) neither expanded nor escaped. Each of
    // the three others is refused with an error of its own.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=$(b)"));
    EXPECT_EQ(TakeErrors().size(), 3);
}

} // namespace
} // namespace Engine
