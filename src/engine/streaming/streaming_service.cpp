/*
 * Runs loads and unloads as routines spread over frames, each behind a handle that tells its
 * progress, result or error. A public call opens a handle and starts a piece of work on it; Run
 * awaits that work and turns its outcome into a status. Work reports failure by throwing. The
 * service keeps a copy of each open handle until Release, and the handles own the results, while
 * the table of assets only watches them so that loads of the same key can share one.
 */
#include "engine/streaming/streaming_service.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/scope_exit.h"
#include "engine/data/asset_library.h"

namespace Korvalo::Engine {
namespace {

// What it throws during a load ends up as the error of that load's handle, through Run.
template <class Map>
const auto& Registered(const Map& map, const std::string& name) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::runtime_error(fmt::format("'{}' is not registered", name));
  return found->second;
}

/// A step of the work takes a frame.
Routine Step(float& progress, float share) {
  co_await NextFrame();
  progress += share;
}

}  // namespace

StreamingService::StreamingService(AssetLibrary& library, SceneManager& scenes, Scheduler& tasks)
    : library(library), scenes(scenes), tasks(tasks) {
  scenes.sceneUnloaded.Add(lifetime, [this](Scene& scene) { OnSceneUnloaded(scene); });
}

void StreamingService::LoadCatalogue(const std::string& path) {
  catalogue = library.Open(path).As<Catalogue>();
}

void StreamingService::Register(TemplateRef source) {
  // A template registered under a name already taken replaces the earlier one.
  TemplateRef& entry = templates[source->Name()];
  entry = std::move(source);
}

void StreamingService::Register(SceneDefinition scene) {
  sceneBuilders[scene.path] = std::move(scene.build);
}

LoadHandle StreamingService::LoadAsset(const std::string& key, StreamedType type) {
  // Opened before the work is made, because the work writes its progress into the operation.
  const LoadHandle handle = Open();
  return Start(handle, FetchOne(handle.operation->progress, key, type));
}

LoadHandle StreamingService::LoadAssets(std::vector<std::string> keys, MergeMode mode,
                                        StreamedType type) {
  for (const std::string& key : keys) {
    // A union that is short of one key's assets must not pass for the whole.
    if (mode == MergeMode::Union && catalogue.Find({&key, 1}, mode, type).empty()) {
      return Completed({}, fmt::format("no asset of that type matches '{}'", key));
    }
  }
  ResourceLocations found = catalogue.Find(keys, mode, type);
  if (found.empty()) return Completed({}, "no asset of that type matches the keys");
  return LoadAssets(std::move(found), type);
}

LoadHandle StreamingService::LoadAssets(ResourceLocations locations, StreamedType type) {
  const LoadHandle handle = Open();
  return Start(handle, FetchAll(handle.operation->progress, std::move(locations), type));
}

LoadHandle StreamingService::LoadResourceLocations(const std::vector<std::string>& keys,
                                                   MergeMode mode,
                                                   std::optional<StreamedType> type) {
  // Finding nothing is no failure here, unlike in LoadAssets: the result is then an empty list.
  return Completed(catalogue.Find(keys, mode, type));
}

LoadHandle StreamingService::LoadScene(const std::string& key, LoadSceneMode mode) {
  const LoadHandle handle = Open();
  return Start(handle, BringScene(handle.operation->progress, key, mode));
}

LoadHandle StreamingService::UnloadScene(Handle<Scene> scene) {
  const LoadHandle handle = Open();
  // The caller need not release this one. Run does so at the end, and the status can still be read
  // from the caller's copy.
  handle.operation->releasesItself = true;
  return Start(handle, RemoveScene(handle.operation->progress, std::move(scene)));
}

LoadHandle StreamingService::Chain(LoadHandle first,
                                   std::function<LoadHandle(const LoadHandle&)> next) {
  const LoadHandle handle = Open();
  return Start(handle, Follow(handle.operation->progress, std::move(first), std::move(next)));
}

LoadHandle StreamingService::Completed(LoadResult result, const std::string& error) {
  LoadHandle handle = Open();
  handle.operation->status = error.empty() ? LoadStatus::Succeeded : LoadStatus::Failed;
  handle.operation->result = std::move(result);
  handle.operation->error = error;
  return handle;
}

void StreamingService::Release(const LoadHandle& handle) {
  if (!handle.IsValid()) return;
  const LoadHandle released = handle;  // The argument may be an element of `handles`.
  Operation& operation = *released.operation;
  if (!released.IsDone()) {
    // Settled here, because the work is stopped below and will not reach the lines in Run that set
    // a status.
    operation.status = LoadStatus::Failed;
    operation.error = "it was released before it was done";
  }
  operation.released = true;
  // Lets go of the asset, which dies now unless another handle or user still holds it.
  operation.result = {};
  operation.work.Stop();
  std::erase(handles, released);
}

void StreamingService::ReleaseInstance(SceneObject& instance) const {
  // A tree directly on the shelf belongs to a TemplateObject, whose destructor destroys it, so it
  // is left alone here.
  if (!shelf || shelf != instance.Parent()) instance.Destroy();
}

std::size_t StreamingService::AssetCount() const {
  // Entries outlive their assets, so the size of the table would count the dead as well.
  return std::ranges::count_if(assets, [](const auto& each) { return !each.second.expired(); });
}

LoadHandle StreamingService::Open() {
  // This copy keeps the operation going even if the caller drops its handle.
  handles.emplace_back().operation = std::make_shared<Operation>();
  return handles.back();
}

LoadHandle StreamingService::Start(LoadHandle handle, Work work) {
  // Run takes the handle by value, which keeps the operation, and the progress the work refers to,
  // alive while it runs.
  handle.operation->work = tasks.Start(Run(handle, std::move(work)));
  return handle;
}

Routine StreamingService::Run(LoadHandle handle, Work work) {
  Operation& operation = *handle.operation;
  try {
    operation.result = co_await work;
    operation.status = LoadStatus::Succeeded;
  } catch (const std::exception& failure) {
    operation.error = failure.what();
    operation.status = LoadStatus::Failed;
  }
  if (operation.releasesItself) Release(handle);
}

ResourceLocation StreamingService::Locate(const std::string& key, StreamedType type) const {
  const ResourceLocations found = catalogue.Find(std::span(&key, 1), MergeMode::UseFirst, type);
  if (!found.empty()) return found.front();
  // Both cases found nothing of the wanted type; Knows ignores the type and so tells them apart.
  throw std::runtime_error(catalogue.Knows(key) ? "it is of another type"
                                                : "it is not in the catalogue");
}

Coroutine<AssetRef<const Asset>> StreamingService::Fetch(ResourceLocation location, float& progress,
                                                         float share) {
  // Held across the waits below, during which other loads may add entries, so the table must keep
  // its elements in place.
  std::weak_ptr<const Asset>& known = assets[location.key];
  if (AssetRef<const Asset> asset = known.lock()) {
    // An asset still alive takes no frame, but its whole share is added so that the sum still
    // comes to 100.
    progress += share;
    co_return asset;
  }
  const bool isFile = location.type != StreamedType::Template;
  co_await Step(progress, share / 2);
  std::string bytes;
  if (isFile) bytes = library.ReadFile(location.source);
  co_await Step(progress, share / 2);

  AssetRef<const Asset> asset = known.lock();  // Another load may have got there first.
  // If another load was first, the bytes read here are dropped and both share its asset.
  if (!asset && isFile) asset = DecodeAsset(location, std::move(bytes), library);
  if (!asset) asset = BuildTemplate(location.source);
  known = asset;
  co_return asset;
}

AssetRef<const Asset> StreamingService::BuildTemplate(const std::string& name) {
  // Made when the first template is built, in the persistent scene, and made again should it be
  // gone.
  if (!shelf) shelf = scenes.PersistentScene().Root().AddChild("Streamed templates");
  auto built = std::make_shared<TemplateObject>();
  built->source = Registered(templates, name);
  built->object = built->source->Build(*shelf);
  return built;
}

void StreamingService::OnSceneUnloaded(Scene& scene) {
  // A handle that holds anything but a scene gives an empty Handle here, which matches no loaded
  // scene.
  const auto load = std::ranges::find_if(
      handles, [&](const LoadHandle& each) { return each.Result<Handle<Scene>>() == &scene; });
  if (load != handles.end()) Release(*load);
}

StreamingService::Work StreamingService::FetchOne(float& progress, std::string key,
                                                  StreamedType type) {
  auto fetch = Fetch(Locate(key, type), progress, 100);
  co_return co_await fetch;
}

StreamingService::Work StreamingService::FetchAll(float& progress, ResourceLocations locations,
                                                  StreamedType type) {
  AssetList list;
  for (const ResourceLocation& location : locations) {
    // Looked up again, so that only the catalogue decides which files are read.
    auto fetch = Fetch(Locate(location.key, type), progress, 100.0F / locations.size());
    AssetRef<const Asset> asset = co_await fetch;
    list.push_back(std::move(asset));
  }
  co_return list;
}

StreamingService::Work StreamingService::BringScene(float& progress, std::string key,
                                                    LoadSceneMode mode) {
  const std::string path = Locate(key, StreamedType::Scene).source;
  co_await Step(progress, 50);
  const SceneDefinition definition{path, Registered(sceneBuilders, path)};
  co_await Step(progress, 50);
  co_return Handle<Scene>(scenes.Load(definition, mode));
}

StreamingService::Work StreamingService::RemoveScene(float& progress, Handle<Scene> scene) {
  co_await Step(progress, 50);
  // Checked after the wait, since the scene may have been unloaded during that frame.
  if (!scene) throw std::runtime_error("the scene is not loaded");
  scenes.Unload(*scene);
  co_await Step(progress, 50);  // Its memory goes at the end of the frame.
  co_return LoadResult();
}

StreamingService::Work StreamingService::Follow(float& progress, LoadHandle first,
                                                std::function<LoadHandle(const LoadHandle&)> next) {
  const auto finish = [](float& shown, LoadHandle handle) -> Routine {
    while (!handle.IsDone()) {
      // Never goes back: if the first part was last seen at 50, the chain stays at 50 until the
      // second has passed it.
      shown = std::max(shown, handle.PercentComplete());
      co_await NextFrame();
    }
    // Leaves Follow as well, so after a failed first part `next` is not called and the chain fails
    // with the same error.
    if (handle.Status() == LoadStatus::Failed) throw std::runtime_error(handle.Error());
  };
  Routine firstPart = finish(progress, first);
  co_await firstPart;

  const LoadHandle second = next(first);
  // The second handle is released however this ends, even when it failed. The first remains its
  // owner's to release.
  const ScopeExit release([&] { Release(second); });
  Routine secondPart = finish(progress, second);
  co_await secondPart;
  // Copied out before `release` runs and empties it. An empty handle from `next` does not get this
  // far, as it counts as failed.
  co_return second.operation->result;
}

}  // namespace Korvalo::Engine
