#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/application/application.h"
#include "engine/streaming/streamed_asset_reference.h"
#include "engine/streaming/streaming_service.h"

namespace Korvalo::Systems::AssetStreaming {

template <class T>
concept AssetReference = std::derived_from<T, Engine::StreamedAssetReference>;

class IReleaseableLoadHandleHolder {
 public:
  virtual ~IReleaseableLoadHandleHolder() = default;

  virtual void ReleaseAll() = 0;
  /// Keys are told apart by identity, not by what they name.
  virtual void ReleaseTargetAsset(const void* key) = 0;
};

/// Keeps the handles of finished loads under their key objects, until they are released. A run has
/// one holder for each key type T.
template <class T>
class LoadHandleHolder final : public IReleaseableLoadHandleHolder {
 public:
  using Key = std::shared_ptr<T>;

  static bool HasInstance() { return Slot() != nullptr; }
  static LoadHandleHolder& Instance() {
    if (!HasInstance()) Slot() = std::make_unique<LoadHandleHolder>();
    return *Slot();
  }

  /// A reference frees its own load itself. Any other handle goes straight to the service.
  static void Release(T& key, const Engine::LoadHandle& handle) {
    if (!handle.IsValid()) return;
    if constexpr (AssetReference<T>) {
      if (key.Owns(handle)) return key.ReleaseAsset();
    }
    Engine::Application::Current().Streaming().Release(handle);
  }

  /// Throws std::invalid_argument for a key that is present.
  void AddNewOperationHandle(Key key, Engine::LoadHandle handle) {
    if (Find(key.get()) != _allLoadHandleDictionary.end()) {
      throw std::invalid_argument("The key is filed already.");
    }
    _allLoadHandleDictionary.push_back({std::move(key), {std::move(handle)}});
  }

  /// A further load of a key joins its entry and is released with it.
  void File(Key key, const Engine::LoadHandle& handle) {
    const auto entry = Find(key.get());
    if (entry == _allLoadHandleDictionary.end()) {
      return AddNewOperationHandle(std::move(key), handle);
    }
    std::erase_if(entry->handles,
                  [&](const auto& each) { return each == handle || !each.IsValid(); });
    entry->handles.push_back(handle);
  }

  bool Holds(const T& key, const Engine::LoadHandle& handle) {
    const auto entry = Find(&key);
    return entry != _allLoadHandleDictionary.end() &&
           std::ranges::count(entry->handles, handle) > 0;
  }

  std::size_t Count() const { return _allLoadHandleDictionary.size(); }

  void ReleaseAll() override {
    for (const Entry& entry : _allLoadHandleDictionary) Release(entry);
    _allLoadHandleDictionary.clear();
  }

  void ReleaseTargetAsset(const void* key) override {
    const auto entry = Find(key);
    if (entry == _allLoadHandleDictionary.end()) return;
    Release(*entry);
    _allLoadHandleDictionary.erase(entry);
  }

 private:
  struct Entry {
    Key key;
    std::vector<Engine::LoadHandle> handles;
  };

  static auto& Slot() { return Engine::PerRun<std::unique_ptr<LoadHandleHolder>>(); }

  static void Release(const Entry& entry) {
    for (const Engine::LoadHandle& handle : entry.handles) Release(*entry.key, handle);
  }

  auto Find(const void* key) {
    return std::ranges::find_if(_allLoadHandleDictionary,
                                [key](const Entry& each) { return each.key.get() == key; });
  }

  std::vector<Entry> _allLoadHandleDictionary;  // In the order of filing.
};

template <AssetReference T>
using AssetLoadHandleHolder = LoadHandleHolder<T>;

/// T is a collection of keys or of resource locations.
template <std::ranges::range T>
using AssetListLoadHandleHolder = LoadHandleHolder<T>;

}  // namespace Korvalo::Systems::AssetStreaming
