/*
 * Draws lists of 2D shapes and small 3D scenes into an offscreen view and compares the pixels read
 * back. Most tests add shapes to _list over a black, opaque box of screen size and then ask At or
 * Count, which draw the list if it has changed. Later tests check when a picture is drawn at all,
 * how a view that lags one frame behind pairs its world and its shapes, and what is prepared
 * ahead.
 */
#include "desktop/window/OffscreenView.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Portrait.h"
#include "platform/graphics/Visual.h"
#include "platform/scene/Building.h"
#include "platform/template/Binder.h"
#include "support/EngineTest.h"

namespace {

// Counts the models that were set up.
class Sitter : public Component {
public:
    void OnCreate() override { ++created; }

    // The count is static and is not reset between tests, so a second test that sets up sitters
    // would have to count from the value it finds.
    static inline int created = 0;
};
REGISTER_COMPONENT(Sitter);

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Rect SCREEN{0, 0, 200, 200};

// Draws on a small black screen and reads its pixels back.
class GlRendererTest : public EngineTest {
protected:
    GlRendererTest() {
        _device.SetResolution(200, 200);
        Reset();
    }

    void Reset() {
        _list.Clear();
        _list.Add(Box(SCREEN, Color::BLACK));
    }

    static BoxShape Box(Rect rect, Color color, float radius = 0) { return {rect, radius, color, color}; }

    // One row for each colour, from the top.
    static TexturePtr Stripes(const std::vector<Color>& colors) {
        Texture texture{Texture::Source::BITMAP, 1, static_cast<int>(colors.size())};
        texture.bitmap = {texture.width, texture.height};
        for (const Color color : colors)
            for (const float part : {color.r, color.g, color.b, color.a})
                texture.bitmap.pixels.push_back(static_cast<uint8_t>(part * 255));
        return std::make_shared<const Texture>(texture);
    }

    // Row after row.
    const std::vector<Color>& Picture() {
        // Draw tells whether it made a new picture; if not, the pixels read last are still right.
        // A test that calls _view.Draw itself must change the list before it comes here, or it
        // gets pixels from before that call. The next new picture overwrites the vector that the
        // reference names.
        if (!_view.Draw(_list)) return _picture;
        const std::vector<uint8_t> bytes = _view.ReadPixels().pixels;
        _picture.clear();
        for (size_t i = 0; i < bytes.size(); i += 4)
            _picture.push_back(Color::FromBytes(bytes[i], bytes[i + 1], bytes[i + 2]));
        return _picture;
    }

    // x must stay below 200, since a larger one would read from the next row without an error.
    Color At(int x, int y) { return Picture().at(static_cast<size_t>(y * 200 + x)); }
    long Count(Color color) { return std::ranges::count(Picture(), color); }

    desktop::OffscreenView _view;
    DrawList2D _list;
    std::vector<Color> _picture;
};

TEST_F(GlRendererTest, BoxesHaveRoundCornersAnOutlineAndAClip) {
    _list.Add(BoxShape{{0, 0, 80, 80}, 20, RED, RED, 3, GREEN},
              Transform2D::Translation({20, 20}) * Transform2D::Scaling({2, 2}), {0, 0, 200, 150});
    // Scaled by 2 and moved by 20, the box spans 20 to 180 with a radius of 40 and an outline of
    // 6, so green fills rows 20 to 25. The pixel at (24, 24) is about 50 from the corner's centre
    // at (60, 60) and stays black. The clip is in screen units: row 149 is the last one drawn.
    EXPECT_EQ(At(24, 24), Color::BLACK);
    EXPECT_EQ(At(100, 19), Color::BLACK);
    EXPECT_EQ(At(100, 20), GREEN);
    EXPECT_EQ(At(100, 25), GREEN);
    EXPECT_EQ(At(100, 26), RED);
    EXPECT_EQ(At(100, 149), RED);
    EXPECT_EQ(At(100, 150), Color::BLACK);
}

TEST_F(GlRendererTest, ATranslucentBoxShowsNoSeamBetweenItsRimAndItsMiddle) {
    // The edges lie off the screen at fractions of a pixel, and even the corner pixels are inside
    // the rounding: the first is about 19.5 from its corner's centre, with a radius of 21. Parts
    // that overlapped would blend twice and parts with a gap would leave black, so all 40000
    // pixels must match the middle.
    _list.Add(Box({-7.3f, -6.1f, 215.9f, 213.7f}, Color::WHITE.WithAlpha(0.5f), 21));
    EXPECT_EQ(Count(At(100, 100)), 200 * 200);
}

TEST_F(GlRendererTest, BatchingKeepsTheOrderOfShapesThatOverlap) {
    _list.Add(Box({0, 0, 100, 100}, RED));
    _list.Add(ImageShape{Stripes({GREEN}), {50, 50, 100, 100}});
    // The blue box overlaps the image and must come after it. Drawing both boxes in one batch
    // before the image would turn (130, 130) green.
    _list.Add(Box({120, 120, 60, 60}, BLUE));
    EXPECT_EQ(At(75, 75), GREEN);
    EXPECT_EQ(At(130, 130), BLUE);
}

TEST_F(GlRendererTest, ImagesStandUprightAndKeepTheirSlicedBorders) {
    _list.Add(ImageShape{.texture = Stripes({RED, RED, GREEN, GREEN, BLUE, BLUE}),
                         .rect = SCREEN,
                         .border = {0, 2, 0, 2},
                         .borderScale = 5});
    // Two rows at a scale of 5 make borders 10 pixels high, and the green middle is stretched from
    // 10 to 190. Without the slicing red would reach down to row 66 and cover row 60.
    EXPECT_EQ(At(100, 4), RED);
    EXPECT_EQ(At(100, 60), GREEN);
    EXPECT_EQ(At(100, 195), BLUE);
}

TEST_F(GlRendererTest, AnImageDrawnSmallShowsTheMeanOfItsPixels) {
    const Color clear = Color::CLEAR;
    _list.Add(ImageShape{Stripes({RED, GREEN, RED, GREEN, RED, GREEN, RED, GREEN}), {0, 0, 100, 2}});
    _list.Add(ImageShape{Stripes({RED, clear, RED, clear, RED, clear, RED, clear}), {0, 10, 100, 2}});
    // Eight rows shrink to two, so a screen row stands for four of them. Half red and half green
    // give 127.5 a part, rounded to 128; half red and half clear give red at half strength over
    // the black.
    EXPECT_EQ(At(50, 0), Color::FromBytes(128, 128, 0));
    EXPECT_EQ(At(50, 11), Color::FromBytes(128, 0, 0));
}

TEST_F(GlRendererTest, ARadialFillShowsItsShareFromTwelveOClock) {
    for (const float fill : {0.125f, 0.5f, 0.875f, -0.25f, -0.625f}) {
        Reset();
        _list.Add(ImageShape{.texture = Stripes({RED}), .rect = SCREEN, .radialFill = fill});
        // The tolerance of 100 pixels allows for the slanted edge; an eighth, for example, should
        // cover 5000.
        EXPECT_NEAR(Count(RED), std::abs(fill) * 200 * 200, 100) << fill;
        // This point lies just right of the top centre. A positive share runs clockwise and covers
        // it at once, while a negative one runs the other way and does not get that far round.
        EXPECT_EQ(At(105, 10) == RED, fill > 0) << fill;
    }
}

TEST_F(GlRendererTest, TextHasItsSpanColoursInsideItsOutline) {
    const ShapedTextPtr text = TextShaper::Get().Shape("I<color=#00FF00>I</color>", {.size = 100});
    _list.Add(TextShape{text, {50, 40}, RED, 6, BLUE});
    EXPECT_GT(Count(RED), 1000);
    // Both letters have the same shape, so the one in the base colour and the one in the span's
    // colour should show about equally many pixels.
    EXPECT_NEAR(Count(GREEN), Count(RED), 150);

    int x = 0;
    const int middle = 40 + static_cast<int>(text->size.y / 2);
    while (x < 199 && At(x, middle) == Color::BLACK) ++x;
    // x is the first pixel of the outline, which is 6 wide: 3 further in is still blue, and 9
    // further in is the letter itself. The bound of 199 ends the search if nothing was drawn.
    EXPECT_EQ(At(x + 3, middle), BLUE);
    EXPECT_EQ(At(x + 9, middle), RED);
}

TEST_F(GlRendererTest, DrawsOnlyWhenSomethingThatShowsHasChanged) {
    EXPECT_TRUE(_view.Draw(_list));
    EXPECT_FALSE(_view.Draw(_list));

    _list.commands.insert(_list.commands.begin(), {Box({0, 0, 50, 50}, RED), {}, DrawList2D::NO_CLIP});
    EXPECT_FALSE(_view.Draw(_list)) << "it lies under the opaque screen";
    // This takes away the black screen, the last command, and uncovers the red box.
    _list.commands.pop_back();
    EXPECT_EQ(At(10, 10), RED);

    _device.SetResolution(100, 100);
    // The list is the same, but the new size alone calls for a new picture.
    EXPECT_TRUE(_view.Draw(_list));
}

// The world is built alongside, while the picture before it is drawn.
TEST_F(GlRendererTest, AFrameBehindEachPictureShowsWhatTheCallBeforeWasGiven) {
    const Camera& camera = *Instantiate("<Camera main='true' position='0 0 -20'/>").Get<Camera>();
    Object& ball = Instantiate("<Sphere size='4' position='-4 0 0'/>");
    desktop::OffscreenView behind(desktop::GlRenderer::Lag::ONE_FRAME);
    DrawList2D corner;
    corner.Add(Box({0, 0, 10, 10}, RED));

    const auto pixel = [&](Vec3 point) {
        const Vec2 at = camera.WorldToScreen(point).value();
        // The bitmap is kept in a variable because `bytes` points into it.
        const Bitmap picture = behind.ReadPixels();
        const uint8_t* bytes = &picture.pixels.at((size_t(at.y) * 200 + size_t(at.x)) * 4);
        return Color::FromBytes(bytes[0], bytes[1], bytes[2]);
    };
    const Vec3 left{-4, 0, 0}, right{4, 0, 0};
    const auto ballIsAt = [&](Vec3 place) {
        const Vec3 other = place == left ? right : left;
        // The colour of the shaded ball need not be known: the place with the ball differs from
        // the other one, and that one looks like a point that the ball covers in neither position.
        return pixel(place) != pixel(other) && pixel(other) == pixel({0, 3, 0});
    };

    const auto give = [&](Vec3 place, Color color) {
        ball.SetPosition(place);
        corner.commands.front().shape = Box({0, 0, 10, 10}, color);
        return behind.Draw(corner);
    };
    const auto boxIs = [&](Color color) {
        const std::vector<uint8_t> pixels = behind.ReadPixels().pixels;
        return Color::FromBytes(pixels[0], pixels[1], pixels[2]) == color;
    };

    ASSERT_TRUE(give(left, RED)) << "the first picture is drawn at once";
    EXPECT_TRUE(ballIsAt(left) && boxIs(RED));
    // The view now shows the call before, which was left and RED, and that is the first picture
    // already drawn. RIGHT and GREEN wait for the next call.
    EXPECT_FALSE(give(right, GREEN)) << "what the call before was given is shown already";
    ASSERT_TRUE(give(left, BLUE));
    EXPECT_TRUE(ballIsAt(right) && boxIs(GREEN));
    // Nothing new is given, yet the last change is still waiting to be shown, so one more picture
    // is due.
    ASSERT_TRUE(behind.Draw(corner));
    EXPECT_TRUE(ballIsAt(left) && boxIs(BLUE));
    EXPECT_FALSE(behind.Draw(corner)) << "nothing changed";
}

// Only the portraits that the game expects are drawn ahead, whatever else lies among the heroes' models.
TEST_F(GlRendererTest, WorkingAheadDrawsTheExpectedPortraitsAndNothingElse) {
    Define("Object/Hero/sitter", "<Box component='Sitter'/>");
    Define("Object/Hero/Event/Scene", "<Box component='Sitter'/>");
    // "nobody" has no model and must simply be passed over, while the Event model exists but is
    // not expected.
    ExpectPortraits({"Image/Character/sitter", "Image/Character/nobody"});
    _view.Draw(_list);
    _view.WorkAhead();
    EXPECT_EQ(Sitter::created, 1);
}

// While the world is built alongside, the renderer says so, and the frame finds it over when the call
// returns.
TEST_F(GlRendererTest, AFrameBehindTellsWhileTheWorldIsBuiltAlongside) {
    struct Witness : Visual {
        // The builder calls this once for each time it builds the world, so the vector holds one
        // entry a frame. It is read only after the last Draw has returned.
        void Draw(SceneBuilder&) override { alongside.push_back(Building::IsAlongside()); }
        std::vector<bool> alongside;
    };
    Instantiate("<Camera main='true' position='0 0 -20'/>");
    Object& seen = Instantiate("<Sphere size='4'/>");
    const Witness& witness = seen.Add<Witness>();
    desktop::OffscreenView behind(desktop::GlRenderer::Lag::ONE_FRAME);
    for (int frame = 0; frame < 2; ++frame) {
        behind.Draw(DrawList2D{});
        EXPECT_FALSE(Building::IsAlongside());
    }
    EXPECT_EQ(witness.alongside, (std::vector{false, true})) << "the first picture is built at once";
}

}  // namespace
