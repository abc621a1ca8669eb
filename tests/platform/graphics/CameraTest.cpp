/*
 * Checks how the camera of the field maps world points to the screen and back, and which cameras
 * are found while some are off.
 */
#include "platform/graphics/Camera.h"
#include "support/EngineTest.h"

namespace {

class CameraTest : public EngineTest {
protected:
    Camera& _camera = *Instantiate("<FieldCamera/>").Get<Camera>();
};

TEST_F(CameraTest, FramesTheField) {
    // Screen y shrinks as z grows: what lies farther off is drawn higher up.
    EXPECT_NEAR(_camera.WorldToScreen({0, 0, -8.5f})->y, 978, 1);
    EXPECT_NEAR(_camera.WorldToScreen({0, 0, 2})->y, 580, 1);
    EXPECT_NEAR(_camera.WorldToScreen({0, 0, 6})->y, 496, 1);
    EXPECT_GT(_camera.WorldToScreen({1, 0, 6})->x, 360);
    // A point with no place on the screen gives an empty result, not a position.
    EXPECT_FALSE(_camera.WorldToScreen({0, 40, -60}));
}

TEST_F(CameraTest, OnEveryScreenTheFieldFitsAndARayFindsWhatIsDrawnThere) {
    for (const auto& [width, height] : {std::pair{720, 1280}, {540, 1260}, {1536, 2048}}) {
        _device.SetResolution(width, height);
        for (const Vec3 point : {Vec3{-6, 0, 6}, {5, 0, -8.5f}, {4, 0, 40}}) {
            const Vec2 onScreen = *_camera.WorldToScreen(point);
            EXPECT_TRUE(Device::Facts().SafeArea().Contains(onScreen)) << width;
            const Ray ray = _camera.ScreenPointToRay(onScreen);
            // The ray is followed to the height y = 0, where the three points lie: from a height
            // of 10 with a direction y of -0.5, that is 20 along it.
            EXPECT_LT(Distance(ray.At(-ray.origin.y / ray.direction.y), point), 0.01) << width;
        }
    }
}

TEST_F(CameraTest, OnlyCamerasThatAreOnAreFound) {
    const TexturePtr texture = Texture::ForCamera(600, 400);
    Camera& preview = *Instantiate("<Camera sees='preview'/>").Get<Camera>();
    preview.SetTarget(texture);
    EXPECT_EQ(Camera::Main(), &_camera);
    EXPECT_EQ(Camera::Drawing(*texture), &preview);

    // Both ways of switching off are tried, the object's and the component's own.
    _camera.Owner().SetActive(false);
    preview.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Drawing(*texture), nullptr);
}

}  // namespace
