#pragma once

#include <string>
#include <string_view>

#include "engine/streaming/load_handle.h"
#include "engine/streaming/streamed_assets.h"

namespace Korvalo::Engine {

/// Names one streamed asset by its guid, and loads and releases it as an operation of its own.
class StreamedAssetReference {
 public:
  explicit StreamedAssetReference(std::string guid = {}) : guid(std::move(guid)) {}
  virtual ~StreamedAssetReference() = default;

  const std::string& Guid() const { return guid; }
  void Read(const DataReader& reader) { reader.Into(guid); }

  /// While its own load stands, asking again gives that same one. Asking for another type then
  /// gives a handle that is the caller's to release.
  LoadHandle LoadAssetAsync(StreamedType type);
  virtual void ReleaseAsset();
  /// Whether ReleaseAsset is what releases `handle`.
  virtual bool Owns(const LoadHandle& handle) const { return handle == operation; }

  /// Whether the reference may be pointed at this.
  virtual bool ValidateAsset(const Object* object) const { return object != nullptr; }
  virtual bool ValidateAsset(std::string_view path) const { return !path.empty(); }

 private:
  std::string guid;
  LoadHandle operation;
  StreamedType loadedAs = StreamedType::Text;
};

template <class T>
class TypedAssetReference : public StreamedAssetReference {
 public:
  using StreamedAssetReference::StreamedAssetReference;
  using StreamedAssetReference::ValidateAsset;

  bool ValidateAsset(const Object* object) const override {
    return dynamic_cast<const T*>(object) != nullptr;
  }
};

}  // namespace Korvalo::Engine
