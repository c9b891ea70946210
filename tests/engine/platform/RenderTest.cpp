/*
 * Draws small scenes off screen and probes single pixels to check shape, colour, clipping, order
 * and scaling. Most tests render at 1080x1920 and probe in canvas units with y up; the letterbox
 * test reads raw pixels with y down, because its outputs have other shapes. Probes sit a few units
 * to either side of an expected edge, so a moved or resized panel usually needs its probes worked
 * out again.
 */
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <filesystem>

#include "engine/platform/sdl/Letterbox.h"
#include "engine/world/WorldObjects.h"
#include "tests/engine/platform/RenderFixture.h"
#include "tests/support/TestFiles.h"

using namespace engine;

TEST_F(RenderTest, PlainPanelsAndTintedSpritesKeepTheirColours) {
    Panel("Red", 100, 100, 200, 200, 0xFF0000);
    auto* sprite = Panel("Blue", 400, 100, 300, 150, 0x0000FF);
    sprite->sprite = "white";
    auto* missing = Panel("Missing", 100, 400, 100, 100, 0x00FF00);
    missing->sprite = "no-such-picture";  // an unknown picture still shows its place
    auto r = Render();
    EXPECT_EQ(At(*r, 200, 200), 0xFF0000u);
    EXPECT_EQ(At(*r, 50, 200), 0x000000u);
    EXPECT_EQ(At(*r, 550, 175), 0x0000FFu);
    EXPECT_EQ(At(*r, 150, 450), 0x00FF00u);
    // Pictures are asked for at the size they are drawn, not scaled afterwards.
    ASSERT_EQ(asked.size(), 1u);
    // The size comes from the 300x150 rectangle, and the unknown picture leaves no entry because
    // the source logs known names only.
    EXPECT_EQ(asked[0], std::make_tuple(std::string("white"), 300, 150));
}

TEST_F(RenderTest, FillAmountCutsWhereItShould) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<std::pair<Vector2, bool>> probes;  // fraction of the rect, filled?
    };
    using M = Image::FillMethod;
    // Origin 0 fills from the left or the bottom, 1 from the right or the top. In the 0.9 radial
    // case the fill ends at 324 degrees clockwise from the top; the probe (0.45, 0.9) lies at
    // about 353 degrees and stays empty, while (0.55, 0.9) at about 7 degrees is filled.
    std::vector<Case> cases{
        {M::Horizontal, 0, true, 0.25f, {{{0.1f, 0.5f}, true}, {{0.4f, 0.5f}, false}}},
        {M::Horizontal, 1, true, 0.25f, {{{0.9f, 0.5f}, true}, {{0.6f, 0.5f}, false}}},
        {M::Vertical, 0, true, 0.25f, {{{0.5f, 0.1f}, true}, {{0.5f, 0.4f}, false}}},
        {M::Vertical, 1, true, 0.25f, {{{0.5f, 0.9f}, true}, {{0.5f, 0.6f}, false}}},
        // Radial from the top, clockwise: the first quarter is the upper right.
        {M::Radial360, 0, true, 0.25f, {{{0.75f, 0.75f}, true}, {{0.25f, 0.75f}, false}, {{0.75f, 0.25f}, false}}},
        {M::Radial360, 0, false, 0.25f, {{{0.25f, 0.75f}, true}, {{0.75f, 0.75f}, false}}},
        {M::Radial360, 0, true, 0.5f, {{{0.8f, 0.2f}, true}, {{0.2f, 0.5f}, false}}},
        {M::Radial360, 0, true, 0.9f, {{{0.2f, 0.2f}, true}, {{0.45f, 0.9f}, false}, {{0.55f, 0.9f}, true}}},
        {M::Horizontal, 0, true, 0.0f, {{{0.1f, 0.5f}, false}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Called by hand so that each case gets a fresh engine and canvas, without the panel of
        // the case before.
        TearDown();
        SetUp();
        auto* img = Panel("Fill", 200, 200, 400, 400, 0xFFFFFF);
        img->type = Image::Type::Filled;
        img->fillMethod = cases[i].method;
        img->fillOrigin = cases[i].origin;
        img->fillClockwise = cases[i].clockwise;
        img->fillAmount = cases[i].amount;
        auto r = Render();
        // Fractions are scaled onto the 400-unit panel at (200, 200), so (0.1, 0.5) probes canvas
        // point (240, 400).
        for (auto& [f, filled] : cases[i].probes)
            EXPECT_EQ(At(*r, 200 + f.x * 400, 200 + f.y * 400), filled ? 0xFFFFFFu : 0u) << f.x << "," << f.y;
    }
}

TEST_F(RenderTest, AHorizontalFillShowsThePartOfThePictureOnItsSide) {
    auto* img = Panel("Stripe", 200, 200, 400, 200, 0xFFFFFF);
    img->sprite = "stripe";
    img->type = Image::Type::Filled;
    // The fill method is not set here, so the test relies on horizontal being the default.
    img->fillOrigin = 1;
    img->fillAmount = 0.5f;
    auto r = Render();
    EXPECT_EQ(At(*r, 500, 300), 0x00FF00u);  // the right (green) half stays
    EXPECT_EQ(At(*r, 300, 300), 0u);
}

TEST_F(RenderTest, RoundedPanelsLoseTheirCornersAndRotationTurnsAboutThePivot) {
    auto* round = Panel("Round", 100, 100, 200, 200, 0xFFFFFF);
    round->cornerRadius = 60;
    auto* turned = Panel("Turned", 500, 900, 400, 40, 0xFF0000);
    // Moving the pivot to the middle means the position must name the middle too: 500 + 200 = 700
    // and 900 + 20 = 920.
    turned->rect().pivot = {0.5f, 0.5f};
    turned->rect().anchoredPosition = {700, 920};
    turned->rect().rotation = 90;
    auto r = Render();
    // The corner arc is centred on (160, 160). This point is about 79 units away from it, more
    // than the radius of 60, so it is cut; the probes halfway along the sides remain.
    EXPECT_EQ(At(*r, 104, 104), 0u);
    EXPECT_EQ(At(*r, 200, 200), 0xFFFFFFu);
    EXPECT_EQ(At(*r, 104, 200), 0xFFFFFFu);
    EXPECT_EQ(At(*r, 296, 200), 0xFFFFFFu);
    // A long bar turned upright about its centre.
    EXPECT_EQ(At(*r, 700, 1080), 0xFF0000u);
    // Upright, the bar covers y 720 to 1120 and x 680 to 720. The last probe, (850, 920), was
    // inside it before the turn.
    EXPECT_EQ(At(*r, 700, 760), 0xFF0000u);
    EXPECT_EQ(At(*r, 850, 920), 0u);
}

TEST_F(RenderTest, CanvasGroupsFadeAndMasksClip) {
    auto* group = Place("Group", 0, 0, 1080, 1920);
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Panel("Faded", 100, 100, 200, 200, 0xFF0000, group);
    auto* mask = Place("Mask", 500, 500, 200, 200);
    mask->AddComponent<RectMask2D>();
    Panel("Clipped", 400, 400, 400, 400, 0x00FF00, mask);
    auto r = Render();
    unsigned faded = At(*r, 200, 200);
    // Full red at half alpha over black gives about 128; the tolerance of 2 allows for rounding.
    EXPECT_NEAR(static_cast<int>(faded >> 16), 128, 2);
    EXPECT_EQ(faded & 0xFFFF, 0u);
    EXPECT_EQ(At(*r, 600, 600), 0x00FF00u);
    // The panel covers 400 to 800 both ways but the mask only 500 to 700, so this probe is cut on
    // the left and the next one above.
    EXPECT_EQ(At(*r, 450, 600), 0u);
    EXPECT_EQ(At(*r, 600, 750), 0u);
}

TEST_F(RenderTest, LetterboxKeepsTheCanvasShapeInAnyOutput) {
    auto* full = Panel("Full", 0, 0, 1080, 1920, 0xFF0000);
    full->rect().Stretch();
    {
        auto r = Render(1000, 1000);  // wide: bars left and right
        // Height is the limit: 1080 * 1000 / 1920 = 562.5 pixels of canvas, which leaves 218.75 on
        // each side.
        float canvasW = 1080 * 1000.f / 1920;
        int left = static_cast<int>((1000 - canvasW) / 2);
        EXPECT_EQ(r->PixelAt(left - 3, 500) & 0xFFFFFF, 0u);
        EXPECT_EQ(r->PixelAt(left + 3, 500) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(r->PixelAt(1000 - left + 3, 500) & 0xFFFFFF, 0u);
        EXPECT_EQ(r->PixelAt(500, 2) & 0xFFFFFF, 0xFF0000u);
    }
    {
        // Width is the limit here: at scale 0.5 the canvas is 960 pixels tall, with bars of 220
        // above and below.
        auto r = Render(540, 1400);  // tall: bars above and below
        EXPECT_EQ(r->PixelAt(270, 10) & 0xFFFFFF, 0u);
        EXPECT_EQ(r->PixelAt(270, 700) & 0xFFFFFF, 0xFF0000u);
    }
    // Window pixels map back to canvas units with y up, through the bars.
    Letterbox box = Letterbox::Fit(1000, 1000);
    // The first pixel after the left bar, on the top row, is the canvas corner (0, 1920).
    Vector2 topLeft = box.ToCanvas({box.offsetX, 0});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 1920, 1e-3);
    Vector2 centre = box.ToCanvas({500, 500});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
}

TEST_F(RenderTest, WorldSpriteAndLinesGoThroughTheCameraInSortingOrder) {
    auto* camObj = GameObject::Create("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color::Rgb(0x102030);
    auto* front = GameObject::Create("Front");
    front->rect.localPosition = {1, 0, 0};
    auto* fs = front->AddComponent<SpriteRenderer>();
    fs->sprite = "white";
    fs->color = Color::Rgb(0x00FF00);
    // Created first but drawn last, because the other sprite keeps the default order.
    fs->sortingOrder = 5;
    auto* back = GameObject::Create("Back");
    back->rect.localPosition = {1.5f, 0, 0};
    auto* bs = back->AddComponent<SpriteRenderer>();
    bs->color = Color::Rgb(0xFF0000);
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, -5, 0}, {3, -5, 0}});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = Color::Rgb(0x0000FF);
    auto r = Render();
    EXPECT_EQ(At(*r, 640, 960), 0x00FF00u);  // world (1, 0); on top of the red sprite despite coming first
    // World x is scaled by 100 around canvas x 540, so the red sprite is centred on 690; this
    // probe is on it but clear of the green one.
    EXPECT_EQ(At(*r, 720, 960), 0xFF0000u);
    EXPECT_EQ(At(*r, 300, 1500), 0x102030u);
    EXPECT_EQ(At(*r, 540, 460 + 20), 0x0000FFu);  // world y -5, half a width of 25 canvas units
    EXPECT_EQ(At(*r, 540, 460 + 35), 0x102030u);
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheOutputSize) {
    Panel("Red", 0, 0, 1080, 1920, 0xFF0000);
    // Deliberately not the canvas shape, so the saved size can only come from the output.
    auto r = Render(300, 400);
    parlor::testing::TempDir tmp;
    auto path = tmp.path() / "shot.png";
    std::string error;
    ASSERT_TRUE(r->SaveScreenshot(path.string(), error)) << error;
    SDL_Surface* back = IMG_Load(path.string().c_str());
    ASSERT_TRUE(back) << IMG_GetError();
    EXPECT_EQ(back->w, 300);
    EXPECT_EQ(back->h, 400);
    SDL_FreeSurface(back);
    std::filesystem::remove(path);

    // A failed save returns false and names the path in the error.
    EXPECT_FALSE(r->SaveScreenshot("/nonexistent-dir/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
    EXPECT_FALSE(HeadlessRenderer::Create(0, 100, error));
}
