#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.h"
#include "engine/streaming/load_handle.h"
#include "engine/streaming/streamed_assets.h"

namespace Korvalo::Engine {

/// Loads what a catalogue lists, a step each frame. Every call gives a handle of its own, which
/// must be released; an asset is loaded once and freed with the last handle that holds it. Nothing
/// here throws for a bad key or file: the handle fails.
class StreamingService {
 public:
  StreamingService(AssetLibrary& library, SceneManager& scenes, Scheduler& tasks);

  /// Throws DataError, and then the catalogue stays as it was.
  void LoadCatalogue(const std::string& path);
  /// Under its name and its path, for the catalogue's "source".
  void Register(TemplateRef source);
  void Register(SceneDefinition scene);

  /// The result is an AssetRef<const Asset>.
  LoadHandle LoadAsset(const std::string& key, StreamedType type);
  /// The result is an AssetList. If one asset fails, all are let go.
  LoadHandle LoadAssets(std::vector<std::string> keys, MergeMode mode, StreamedType type);
  LoadHandle LoadAssets(ResourceLocations locations, StreamedType type);
  /// Done at once. Finding no location is no failure.
  LoadHandle LoadResourceLocations(const std::vector<std::string>& keys, MergeMode mode,
                                   std::optional<StreamedType> type);

  /// The result is a Handle<Scene>. The handle is released when that scene is unloaded.
  LoadHandle LoadScene(const std::string& key, LoadSceneMode mode);
  /// The handle releases itself when it is done.
  LoadHandle UnloadScene(Handle<Scene> scene);

  /// Waits for `first` and fails if it does; else ends as the operation that `next` returns, which
  /// it takes over. `first` stays the caller's to release.
  LoadHandle Chain(LoadHandle first, std::function<LoadHandle(const LoadHandle&)> next);
  /// Failed unless `error` is empty.
  LoadHandle Completed(LoadResult result, const std::string& error = {});

  /// Cancels an operation that is not done. Does nothing for a handle that is not valid.
  void Release(const LoadHandle& handle);
  /// Destroys an object made from a streamed template. The template's own tree is left alone: it
  /// goes with its last handle.
  void ReleaseInstance(SceneObject& instance) const;

  std::size_t HandleCount() const { return handles.size(); }
  std::size_t AssetCount() const;

 private:
  using Operation = LoadHandle::Operation;
  using Work = Coroutine<LoadResult>;

  LoadHandle Open();
  LoadHandle Start(LoadHandle handle, Work work);
  Routine Run(LoadHandle handle, Work work);

  ResourceLocation Locate(const std::string& key, StreamedType type) const;
  Coroutine<AssetRef<const Asset>> Fetch(ResourceLocation location, float& progress, float share);
  AssetRef<const Asset> BuildTemplate(const std::string& name);
  void OnSceneUnloaded(Scene& scene);

  Work FetchOne(float& progress, std::string key, StreamedType type);
  Work FetchAll(float& progress, ResourceLocations locations, StreamedType type);
  Work BringScene(float& progress, std::string key, LoadSceneMode mode);
  Work RemoveScene(float& progress, Handle<Scene> scene);
  Work Follow(float& progress, LoadHandle first, std::function<LoadHandle(const LoadHandle&)> next);

  AssetLibrary& library;
  SceneManager& scenes;
  Scheduler& tasks;
  Catalogue catalogue;
  std::map<std::string, TemplateRef> templates;
  std::map<std::string, SceneBuilder> sceneBuilders;
  std::map<std::string, std::weak_ptr<const Asset>> assets;  // By key.
  std::vector<LoadHandle> handles;                           // Those not released.
  Handle<SceneObject> shelf;                                 // The parent of the templates' trees.
  Object lifetime;
};

}  // namespace Korvalo::Engine
