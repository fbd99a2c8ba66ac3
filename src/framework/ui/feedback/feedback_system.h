#pragma once

#include <vector>

#include "framework/ui/feedback/feedback.h"
#include "framework/ui/windows/window_templates.h"

namespace Korvalo::Systems::Feedbacks {

/// Takes pop-ins from the pool.
class FeedbackSystem final : public BaseSystem<FeedbackSystem> {
 public:
  /// That of the main canvas window; none while that is not live.
  Engine::Canvas* GetCanvas();

  /// On top of `parent`, or else of the main canvas; from `from`, or else from the first listed
  /// template of class T. None if either cannot be had. The caller sets it up and has it appear.
  template <std::derived_from<IFeedback> T>
  T* Create(const Engine::Canvas* parent = nullptr, const Engine::TemplateRef& from = {}) {
    const Engine::SceneObject* spawned =
        Spawn(parent, from ? from : Windows::FirstTemplateOf<T>(feedbackTemplates));
    return spawned ? &spawned->Require<T>() : nullptr;
  }

  std::vector<Engine::TemplateRef> feedbackTemplates;

 private:
  Engine::SceneObject* Spawn(const Engine::Canvas* parent, const Engine::TemplateRef& from);

  Engine::Handle<Engine::Canvas> canvas;
};

}  // namespace Korvalo::Systems::Feedbacks
