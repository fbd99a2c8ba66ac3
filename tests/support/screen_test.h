/*
 * Sets up a scene with core systems, two cameras and a main canvas holding a safe area, then runs
 * one frame before the test body starts. The builder fills the handles while the scene loads, and
 * the canvas is bound to the UI camera after that.
 */
#pragma once

#include "engine/ui/rect_tree.h"
#include "framework/ui/cameras/camera_system.h"
#include "framework/ui/safe_area/safe_area.h"
#include "framework/ui/windows/static_main_canvas.h"
#include "framework/ui/windows/window_system.h"
#include "support/core_systems.h"
#include "support/touch_test.h"

namespace Korvalo::Testing {

/// The two cameras, and a main canvas on which a unit is a pixel.
class ScreenTest : public TouchTest {
 protected:
  ScreenTest() {
    LoadScene([this](Engine::SceneObject& root) {
      AddCoreSystems(root);
      mainCamera = AddCamera(root, Systems::Cameras::mainCameraTag, {10, 9, -3});
      mainCamera->GetTransform().SetLocalEulerAngles({40, -90, 0});
      uiCamera = AddCamera(root, Systems::Cameras::uiCameraTag, {0, -500, 0});

      Engine::SceneObject& canvas = root.AddChild("MainCanvas");
      mainCanvas = Engine::MakeScreenCanvas(canvas);
      canvas.Add<Systems::Windows::StaticMainCanvas>();
      safeArea = Engine::AddRect(canvas, "SafeArea", Engine::Layout::Stretched()).Owner();
      safeArea->Add<SafeAreaContents::SafeArea>();
    });
    // Needs the loaded scene: `mainCanvas` is set only once the builder has run.
    Systems::Windows::BindToUICamera(*mainCanvas);
    RunFrames();
  }

  static Engine::Camera& AddCamera(Engine::SceneObject& parent, std::string_view tag,
                                   Engine::Vec3 position) {
    Engine::SceneObject& object = parent.AddChild("Camera");
    // Both objects are named "Camera", so the tag is what tells them apart.
    object.tag = tag;
    object.GetTransform().SetPosition(position);
    return object.Add<Engine::Camera>();
  }

  // Set for the constructor's scene only. `Restart` starts an empty run and does not build that
  // scene again.
  Engine::Handle<Engine::Camera> mainCamera;
  Engine::Handle<Engine::Camera> uiCamera;
  Engine::Handle<Engine::Canvas> mainCanvas;
  Engine::Handle<Engine::SceneObject> safeArea;
};

}  // namespace Korvalo::Testing
