#include "framework/ui/windows/base_window.h"

#include <algorithm>

#include "engine/core/scope_exit.h"
#include "framework/ui/windows/window_system.h"

namespace Korvalo::Systems::Windows {
namespace {

/// The flag drops however the scope is left, so a sequence that is cut off can be started again.
auto RaiseInScope(bool& flag) {
  flag = true;
  return Engine::ScopeExit([&flag] { flag = false; });
}

}  // namespace

Engine::CanvasGroup& BaseWindow::GetCanvasGroup() {
  if (!canvasGroup) canvasGroup = Owner().GetOrAdd<Engine::CanvasGroup>();
  return *canvasGroup;
}

Engine::Canvas* BaseWindow::GetCanvas() {
  if (!canvas) canvas = Owner().Get<Engine::Canvas>();
  return canvas.Get();
}

Engine::RectTransform& BaseWindow::GetRectTransform() {
  if (!rectTransform) rectTransform = Owner().GetOrAdd<Engine::RectTransform>();
  return *rectTransform;
}

std::span<const Engine::Handle<IWindow>> BaseWindow::Windows() {
  if (windows) return *windows;
  windows.emplace();
  for (BaseWindow* each : Owner().GetAllInChildren<BaseWindow>(Engine::Search::IncludeInactive)) {
    if (&each->Owner() != &Owner()) windows->emplace_back(each);
  }
  return *windows;
}

void BaseWindow::SetActive(bool isActive) { Owner().SetActive(isActive); }

void BaseWindow::SetInteractible(bool isInteractible) {
  GetCanvasGroup().interactable = isInteractible;
}

void BaseWindow::SetBlocksRaycasts(bool blocksRaycasts) {
  GetCanvasGroup().blocksRaycasts = blocksRaycasts;
}

void BaseWindow::SetActiveBlocker(bool activate) {
  if (blockerObject) blockerObject->SetActive(activate);
}

void BaseWindow::Appear(OptionalSeconds delay, OptionalSeconds duration) {
  if (isAppearing) return;
  SetActive(true);
  StartRoutine(AppearRoutine(delay, duration));
}

void BaseWindow::Disappear(OptionalSeconds delay, OptionalSeconds duration, bool disactivate) {
  if (isDisappearing) return;
  if (Owner().IsActiveInHierarchy()) {
    StartRoutine(DisappearRoutine(delay, duration, disactivate));
  } else {
    isVisible = false;  // Off the screen already, and no routine could run.
  }
}

void BaseWindow::OnWake() {
  GetRectTransform();
  GetCanvasGroup();
  Initialize();
  hasWoken = true;
}

void BaseWindow::OnFirstFrame() { Korva::GetSystem<WindowSystem>()->Add(*this); }

void BaseWindow::OnDestroy() {
  if (!Korva::HasInstance()) return;
  if (WindowSystem* windowSystem = Korva::GetSystem<WindowSystem>()) windowSystem->Remove(*this);
}

Engine::Routine BaseWindow::AppearProgress() { co_await Engine::NextFrame(); }

Engine::Routine BaseWindow::DisappearProgress() { co_await Engine::NextFrame(); }

Engine::Routine BaseWindow::AppearRoutine(OptionalSeconds delay, OptionalSeconds duration) {
  {
    const auto appearing = RaiseInScope(isAppearing);
    OnPreAppear();
    SetBlocksRaycasts(true);
    for (const auto& nested : Windows()) {
      if (nested) nested->Appear(delay, duration);
    }
    co_await Engine::NextFrame();
    co_await AppearProgress();
    co_await WaitWhileAnyNested(&IWindow::IsAppearing);
  }
  SetBlocksRaycasts(true);
  isVisible = true;
  OnAppearingComplete();
}

Engine::Routine BaseWindow::DisappearRoutine(OptionalSeconds delay, OptionalSeconds duration,
                                             bool disactivate) {
  {
    const auto disappearing = RaiseInScope(isDisappearing);
    OnPreDisappear();
    for (const auto& nested : Windows()) {
      if (nested) nested->Disappear(delay, duration, false);
    }
    SetBlocksRaycasts(false);
    co_await Engine::NextFrame();
    co_await DisappearProgress();
    co_await WaitWhileAnyNested(&IWindow::IsDisappearing);
  }
  isVisible = false;
  OnDisappearingComplete();
  if (IsDestroyed()) co_return;
  SetBlocksRaycasts(false);
  if (disactivate) SetActive(false);
}

Engine::Routine BaseWindow::WaitWhileAnyNested(bool (IWindow::*isBusy)() const) {
  const auto holdsUp = [isBusy](const auto& nested) { return nested && (*nested.*isBusy)(); };
  while (std::ranges::any_of(Windows(), holdsUp)) co_await Engine::NextFrame();
}

}  // namespace Korvalo::Systems::Windows
