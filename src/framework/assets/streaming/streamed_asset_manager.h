/*
 * Loads assets and resource locations and keeps their handles until they are released by key or
 * all at once. The public loaders differ only in how they start the operation and read its result;
 * both steps go as functions into Load, which polls once a frame, files the finished handle in the
 * holder for the key's type and then calls back. CurrentOperations has what is in flight, and the
 * two holder lists let ReleaseAllLoadedAssets reach holders of different key types. A handle
 * belongs to its waiting loaders until it is filed, and to the holder afterwards.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scope_exit.h"
#include "framework/assets/reference_types/reference_types.h"
#include "framework/assets/streaming/callbacks.h"
#include "framework/assets/streaming/load_handle_holder.h"

namespace Korvalo::Systems::AssetStreaming {

/// The asset half of AssetStreamingSystem, which is its only caller. Its lists last for the run.
class StreamedAssetManager {
 public:
  StreamedAssetManager() = delete;

  template <AssetReference T, class U>
  static Engine::Routine LoadAssetAsync(std::shared_ptr<T> reference,
                                        OnLoaded<U> completionCallback,
                                        OnProgress percentageAction) {
    const auto start = [reference] { return LoadAssetAndGetOperationHandle<U>(*reference); };
    // Load takes Result from One<U> alone, because std::type_identity_t keeps the callback out of
    // template deduction; OnLoaded<U> need only convert.
    return Load(reference, start, One<U>, std::move(completionCallback),
                std::move(percentageAction));
  }

  template <class T, class U>
  static Engine::Routine LoadAssetAsync(std::shared_ptr<T> keys, Engine::MergeMode mergeMode,
                                        OnListLoaded<U> completionCallback,
                                        OnProgress percentageAction) {
    const auto start = [keys, mergeMode] {
      return Service().LoadAssets(NamesIn(*keys), mergeMode, Engine::streamedTypeOf<U>);
    };
    return Load(keys, start, Many<U>, std::move(completionCallback), std::move(percentageAction));
  }

  template <class T, class U>
  static Engine::Routine LoadAssetsFromLocationsAsync(std::shared_ptr<T> locations,
                                                      OnListLoaded<U> completionCallback,
                                                      OnProgress percentageAction) {
    const auto start = [locations] {
      return Service().LoadAssets({locations->begin(), locations->end()},
                                  Engine::streamedTypeOf<U>);
    };
    return Load(locations, start, Many<U>, std::move(completionCallback),
                std::move(percentageAction));
  }

  /// T is a collection of keys, or one reference.
  template <class T>
  static Engine::Routine LoadResourceLocationsAsync(std::shared_ptr<T> keys,
                                                    Engine::MergeMode mergeMode,
                                                    OnLocated completionCallback,
                                                    std::optional<Engine::StreamedType> type,
                                                    OnProgress percentageAction) {
    const auto start = [keys, mergeMode, type] {
      return Service().LoadResourceLocations(NamesIn(*keys), mergeMode, type);
    };
    return Load(keys, start, Locations, std::move(completionCallback), std::move(percentageAction));
  }

  template <class U>
  static Engine::LoadHandle LoadAssetAndGetOperationHandle(
      Engine::StreamedAssetReference& reference) {
    if constexpr (std::derived_from<U, Engine::Component>) {
      // A reference of another kind gives null here. It then gets a handle with an empty result
      // and a message, so Load treats the mismatch like any other operation.
      auto* ofComponent = dynamic_cast<ReferenceTypes::ComponentReference<U>*>(&reference);
      return ofComponent ? ofComponent->LoadAssetAsync()
                         : Service().Completed({}, "it is not a reference to that component");
    } else {
      return reference.LoadAssetAsync(Engine::streamedTypeOf<U>);
    }
  }

  template <AssetReference T>
  static void ReleaseLoadedTargetAsset(const T& reference) {
    ReleaseIn<AssetLoadHandleHolder<T>>(&reference);
  }
  template <class T>
  static void ReleaseLoadedTargetAssets(const T& keys) {
    ReleaseIn<AssetListLoadHandleHolder<T>>(&keys);
  }
  static void ReleaseAllLoadedAssets();

  static Engine::Routine WaitTillAllCurrentOperationsFinish(
      std::function<void()> compleionCallback);

 private:
  struct State {
    std::vector<IReleaseableLoadHandleHolder*> OperationHolderDictionaryListReferance;
    std::vector<IReleaseableLoadHandleHolder*> OperationHolderDictionaryListIEnumarable;
    std::vector<Engine::LoadHandle> CurrentOperations;
  };

  static State& Shared() { return Engine::PerRun<State>(); }
  static Engine::StreamingService& Service() { return Engine::Application::Current().Streaming(); }
  static Engine::Routine UnloadUnusedAssetsWithDelayAsync();
  /// Whether no other loader is still waiting for the same operation.
  static bool LeaveCurrentOperations(const Engine::LoadHandle& handle);
  static void LogFailure(const std::vector<std::string>& names, const Engine::LoadHandle& handle);

  /// The steps that all loaders share.
  template <class T, class Result>
  static Engine::Routine Load(std::shared_ptr<T> key, std::function<Engine::LoadHandle()> start,
                              Result (*resultOf)(const Engine::LoadHandle&),
                              std::function<void(std::type_identity_t<Result>)> completionCallback,
                              OnProgress percentageAction) {
    const Engine::LoadHandle handle = start();
    // Has to come before `leave` is set up, because Leave erases this entry and expects to find
    // it.
    Shared().CurrentOperations.push_back(handle);
    {
      // Runs when the block ends, when the progress callback throws and when the suspended routine
      // is destroyed. The block closes before the completion callback, which therefore no longer
      // finds this load in CurrentOperations.
      const Engine::ScopeExit leave([&] { Leave(*key, handle); });
      // Progress is reported only while the operation runs: one that is done at once reports
      // nothing, and no last report follows completion.
      while (!handle.IsDone()) {
        if (percentageAction) percentageAction(handle.PercentComplete());
        co_await Engine::NextFrame();
      }
      // Filing has to happen inside the block: otherwise Leave could find the handle unfiled and
      // release it before resultOf reads it.
      HolderOf<T>().File(key, handle);
    }
    if (handle.Status() == Engine::LoadStatus::Failed) LogFailure(NamesIn(*key), handle);
    if (completionCallback) completionCallback(resultOf(handle));
  }

  /// A load that is cut short has filed nothing, so nobody else would release its handle.
  template <class T>
  static void Leave(T& key, const Engine::LoadHandle& handle) {
    using Holder = LoadHandleHolder<T>;
    const bool isFiled = Holder::HasInstance() && Holder::Instance().Holds(key, handle);
    // LeaveCurrentOperations has to stay on the left, since it also removes the entry. Behind
    // !isFiled it would be skipped for a filed handle, and WaitTillAllCurrentOperationsFinish
    // would wait for ever. If two loaders share a handle and one is cut short, the other's entry
    // keeps it from being released.
    if (LeaveCurrentOperations(handle) && !isFiled) Holder::Release(key, handle);
  }

  template <class T>
  static LoadHandleHolder<T>& HolderOf() {
    auto& holders = AssetReference<T> ? Shared().OperationHolderDictionaryListReferance
                                      : Shared().OperationHolderDictionaryListIEnumarable;
    LoadHandleHolder<T>& holder = LoadHandleHolder<T>::Instance();
    // Each holder is listed once, however many loads use it, so ReleaseAllLoadedAssets calls it
    // once.
    if (std::ranges::count(holders, &holder) == 0) holders.push_back(&holder);
    return holder;
  }

  template <class Holder>
  static void ReleaseIn(const void* key) {
    // The key arrives as a bare address, so callers should pass the object they loaded with, not
    // an equal copy. Without a holder for this type nothing has been filed, and the call does
    // nothing.
    if (Holder::HasInstance()) Holder::Instance().ReleaseTargetAsset(key);
  }

  static std::string NameOf(std::string_view key) { return std::string(key); }
  static std::string NameOf(const Engine::ResourceLocation& location) { return location.key; }
  static std::string NameOf(const Engine::StreamedAssetReference& reference) {
    return reference.Guid();
  }

  template <class T>
  static std::vector<std::string> NamesIn(const T& keys) {
    std::vector<std::string> names;
    if constexpr (AssetReference<T>) {
      names.push_back(NameOf(keys));
    } else {
      for (const auto& key : keys) names.push_back(NameOf(key));
    }
    return names;
  }

  template <class U>
  static Loaded<U> One(const Engine::LoadHandle& handle) {
    if constexpr (std::derived_from<U, Engine::Component>) {
      return dynamic_cast<U*>(handle.Result<Engine::Handle<Engine::Component>>().Get());
    } else {
      return std::dynamic_pointer_cast<const U>(
          handle.Result<Engine::AssetRef<const Engine::Asset>>());
    }
  }

  template <class U>
  static LoadedList<U> Many(const Engine::LoadHandle& handle) {
    // Lets callers tell a failed load from one that found nothing, which gives an empty list.
    if (handle.Status() == Engine::LoadStatus::Failed) return std::nullopt;
    std::vector<Loaded<U>> list;
    for (const auto& asset : handle.Result<Engine::AssetList>()) {
      // An asset that is not a U becomes a null entry instead of being left out, so positions and
      // count match the result: three assets with one of another type still give three entries.
      list.push_back(std::dynamic_pointer_cast<const U>(asset));
    }
    return list;
  }

  static Engine::ResourceLocations Locations(const Engine::LoadHandle& handle) {
    return handle.Result<Engine::ResourceLocations>();
  }
};

}  // namespace Korvalo::Systems::AssetStreaming
