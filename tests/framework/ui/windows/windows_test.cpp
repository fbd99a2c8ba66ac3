/*
 * Drives windows through their appear and disappear sequences frame by frame, and checks how the
 * window system finds, creates and reuses them. A window whose routines take a chosen number of
 * frames records its hooks in a string, so one comparison shows both their order and that none ran
 * twice. Tests that need the system call Launch() first, while those about a lone window or a nest
 * of windows build them directly.
 */
#include "framework/ui/windows/example.h"
#include "framework/ui/windows/window_system.h"
#include "support/framework_test.h"

namespace Korvalo::Systems::Windows {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

/// Notes its hooks, and takes a chosen number of frames over each sequence.
struct SlowWindow final : BaseWindow {
  void OnPreAppear() override { hooks += "<a"; }
  void OnAppearingComplete() override { hooks += "a>"; }
  void OnPreDisappear() override { hooks += "<d"; }
  void OnDisappearingComplete() override { hooks += "d>"; }
  Engine::Routine AppearProgress() override { return Dawdle(); }
  Engine::Routine DisappearProgress() override { return Dawdle(); }
  Engine::Routine Dawdle() const {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
  }

  int frames = 1;
  std::string hooks;
};

class WindowTest : public Testing::FrameworkTest {
 protected:
  static WindowSystem& TheSystem() { return System<WindowSystem>(); }
};

TEST_F(WindowTest, RunsEachSequenceOnceAndCatchesTouchesOnlyInBetween) {
  auto& window = New<SlowWindow>();
  // The second pass starts from what the first left behind, a hidden window on an active object,
  // so the sequences must also work when repeated on the same instance.
  for (const bool deactivates : {false, true}) {
    window.hooks.clear();
    window.Appear(5.0F, 5.0F);
    // A call during a running sequence must not start another, or `hooks` would hold a second
    // "<a".
    window.Appear();
    EXPECT_TRUE(window.GetCanvasGroup().blocksRaycasts);
    RunFrames();
    // With `frames` at 1 the sequence needs two frames: one is spent in Dawdle() and the next
    // completes it.
    EXPECT_FALSE(window.IsVisible());
    RunFrames();
    EXPECT_TRUE(window.IsVisible());

    window.Disappear({}, {}, deactivates);
    window.Disappear();
    EXPECT_FALSE(window.GetCanvasGroup().blocksRaycasts);
    EXPECT_TRUE(window.IsVisible());
    RunFrames(2);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(window.Owner().IsActiveSelf(), !deactivates);
    EXPECT_EQ(window.hooks, "<aa><dd>");
  }
}

TEST_F(WindowTest, WaitsForNestedWindowsAtAnyDepth) {
  auto& parent = New<SlowWindow>();
  auto& child = parent.Owner().AddChild("Child").Add<SlowWindow>();
  auto& grandchild = child.Owner().AddChild("Grandchild").Add<SlowWindow>();
  grandchild.frames = 10;
  // Appear() on the parent must also switch this object on, two levels down, or its hooks would
  // stay empty.
  grandchild.SetActive(false);

  parent.Appear();
  // The parent's own routine lasts one frame, so it can still be appearing after ten only because
  // it waits for the grandchild.
  RunFrames(10);
  EXPECT_TRUE(parent.IsAppearing());
  RunFrames(3);
  EXPECT_TRUE(parent.IsVisible());

  parent.Disappear({}, {}, true);
  RunFrames(10);
  EXPECT_TRUE(parent.IsDisappearing());
  RunFrames(3);
  EXPECT_FALSE(parent.Owner().IsActiveSelf());
  // The deactivate flag applies to the window it was passed to. The nested one stays active in
  // itself and is hidden through its parent.
  EXPECT_TRUE(grandchild.Owner().IsActiveSelf());
  EXPECT_EQ(grandchild.hooks, "<aa><dd>");
}

TEST_F(WindowTest, ASequenceThatWasCutOffCanRunAgain) {
  auto& window = New<SlowWindow>();
  window.Appear();
  // Switching the object off ends the routine halfway. If the window still counted as appearing,
  // the next Appear() would be ignored and it would never become visible.
  window.SetActive(false);
  window.Appear();
  RunFrames(2);
  EXPECT_TRUE(window.IsVisible());

  window.Disappear();
  window.SetActive(false);
  window.SetActive(true);
  window.Disappear();
  RunFrames(2);
  EXPECT_FALSE(window.IsVisible());
}

TEST_F(WindowTest, TheSystemFindsTheNewestWindowThatHasHadAFrame) {
  windowTemplates.push_back(PlainWindow<SlowWindow>());
  Launch();
  SlowWindow* older = TheSystem().ForceGet<SlowWindow>();
  // A window that has not had a frame yet is not found, so the next ForceGet() in the same frame
  // makes a second one instead of returning `older`.
  EXPECT_EQ(TheSystem().Get<SlowWindow>(), nullptr);
  SlowWindow* newer = TheSystem().ForceGet<SlowWindow>();
  RunFrames();
  EXPECT_EQ(TheSystem().ForceGet<SlowWindow>(), newer);

  newer->Owner().DestroyNow();
  EXPECT_EQ(TheSystem().Get<SlowWindow>(), older);
  EXPECT_NE(older, newer);
}

TEST_F(WindowTest, ThereIsNeverASecondMainCanvasOrLoadingWindow) {
  Launch();
  EXPECT_NE(TheSystem().SafeAreaOfMainCanvas(), nullptr);
  System<Scenes::SceneSystem>().LoadGameScene();  // Asks in the same frame as the first level load.
  RunFrames();
  EXPECT_EQ(App().Scenes().FindAll<StaticMainCanvas>().size(), 1);
  EXPECT_EQ(App().Scenes().FindAll<LoadingWindow>().size(), 1);
}

TEST_F(WindowTest, OnlyACameraBoundTemplateGetsTheUICamera) {
  Launch();
  const auto bound = PlainWindow<SlowWindow>(0, [](SlowWindow& window) {
    window.cameraRenderMode = Engine::RenderMode::ScreenSpaceCamera;
    // The distance of 5 is there to be overwritten: creation sets 100 along with the camera.
    window.GetCanvas()->SetPlaneDistance(5);
  });
  const Engine::Canvas& canvas = *TheSystem().Create<SlowWindow>(bound)->GetCanvas();
  ASSERT_NE(canvas.WorldCamera(), nullptr);
  EXPECT_EQ(canvas.WorldCamera()->Owner().tag, "UICamera");
  EXPECT_EQ(canvas.PlaneDistance(), 100);
  EXPECT_EQ(TheSystem().Create<GamePlayWindow>()->GetCanvas()->WorldCamera(), nullptr);
}

TEST_F(WindowTest, AMissingTemplateIsLoggedOnlyWhenAWindowIsToBeMade) {
  Launch();
  TheSystem().Show<SlowWindow>();
  TheSystem().Hide<SlowWindow>();
  EXPECT_THAT(TakeProblems(), IsEmpty());
  // ForceGet() logs the one problem. Handing its result on to Show() adds no other.
  IWindowExtentions::Show(TheSystem().ForceGet<SlowWindow>());
  EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("Popup prefab can not be found")));
}

TEST_F(WindowTest, ANewToastReplacesTheOldOneAndStaysItsFullTime) {
  Launch();
  auto& toast = *TheSystem().ForceGet<ToastMessageWindow>();
  toast.ShowPanel("First");
  RunSeconds(0.5);
  toast.ShowPanel("Second");
  EXPECT_EQ(toast.textCanvasGroup->alpha, 0);
  EXPECT_EQ(toast.textPanelRectTransform->AnchoredPosition().y, -250);
  // The first toast would have faded by 1.45 s after its start, which is 0.95 s into the second.
  // Full alpha at 1.25 s therefore shows that the old animation no longer touches the panel.
  RunSeconds(1.25);
  EXPECT_EQ(toast.toastText->text, "Second");
  EXPECT_EQ(toast.textCanvasGroup->alpha, 1);
  RunSeconds(0.2);
  EXPECT_EQ(toast.textCanvasGroup->alpha, 0);

  toast.ShowPanel("Third");
  RunSeconds(0.5);
  // Deactivation has to stop the animation where it is, so neither position nor alpha may change
  // in the following two seconds.
  toast.SetActive(false);
  const Engine::Vec2 stoppedAt = toast.textPanelRectTransform->AnchoredPosition();
  RunSeconds(2);
  EXPECT_EQ(toast.textPanelRectTransform->AnchoredPosition(), stoppedAt);
  EXPECT_EQ(toast.textCanvasGroup->alpha, 1);
}

TEST_F(WindowTest, TheExampleOpensItsWindow) {
  windowTemplates.push_back(PlainWindow<WindowsTest>());
  Launch();
  New<GetTestWindow>();
  RunFrames(5);
  TheSystem().Hide<WindowsTest>();
  RunFrames(5);
  // Other messages may be logged as well, so only the presence of these two is required.
  EXPECT_THAT(TakeInfos(), IsSupersetOf({"AppearProgress", "Disappearing"}));
}

}  // namespace
}  // namespace Korvalo::Systems::Windows
