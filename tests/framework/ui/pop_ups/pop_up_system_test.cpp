/*
 * Opens pop-ups over a running game and checks what closes them, which one lies on top and what
 * remains afterwards. Handles show destruction: they turn false once the pop-up's object is gone.
 */
#include "framework/ui/pop_ups/pop_up_system.h"

#include "support/framework_test.h"

namespace Korvalo::Systems::PopUps {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

struct ShopPopUp final : BasePopUp {};
struct HelpPopUp final : BasePopUp {};
struct UnlistedPopUp final : BasePopUp {};

class PopUpTest : public Testing::FrameworkTest {
 protected:
  PopUpTest() {
    popupTemplates = {PlainPopUp<ShopPopUp>(), PlainPopUp<HelpPopUp>()};
    LaunchToPlaying();
  }

  static PopUpSystem& TheSystem() { return System<PopUpSystem>(); }

  // Gives an empty handle if the pop-up could not be shown, which the missing template test relies
  // on.
  template <class T>
  Engine::Handle<T> Open() {
    TheSystem().Show<T>();
    RunFrames(3);
    return TheSystem().Get<T>();
  }

  void TapBackground() {
    Tap({20, 480});
    RunFrames(3);
  }
};

TEST_F(PopUpTest, OnlyATapOnTheBackgroundClosesAndDestroysIt) {
  for (int round = 0; round < 2; ++round) {
    const auto shop = Open<ShopPopUp>();
    EXPECT_EQ(shop->Owner().Parent()->Name(), "SafeArea");
    // This tap lands on the pop-up rather than the background, so it must stay open.
    Tap();
    RunFrames(3);
    EXPECT_TRUE(TheSystem().IsVisible<ShopPopUp>());
    EXPECT_EQ(TheSystem().ForceGet<ShopPopUp>(), shop.Get());

    TapBackground();
    // The second round shows that a destroyed pop-up can be opened afresh.
    EXPECT_FALSE(shop);
  }
}

TEST_F(PopUpTest, TheNewestIsOnTopAndHideAllClosesOnlyPopUps) {
  const auto shop = Open<ShopPopUp>();
  auto help = Open<HelpPopUp>();
  TapBackground();
  // One tap closes one pop-up, the newest, and leaves the one beneath it.
  EXPECT_TRUE(shop && !help);

  help = Open<HelpPopUp>();
  TheSystem().HideAll();
  RunFrames(3);
  EXPECT_FALSE(shop || help);
  EXPECT_TRUE(System<Windows::WindowSystem>().IsVisible<Windows::GamePlayWindow>());
}

TEST_F(PopUpTest, AMissingTemplateIsLogged) {
  EXPECT_FALSE(Open<UnlistedPopUp>());
  EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("Popup prefab can not be found")));
}

}  // namespace
}  // namespace Korvalo::Systems::PopUps
