/*
 * Defines typed references to streamed content, among them one that loads a template and delivers
 * a component of its root. That one chains a second load to the template's and keeps the second
 * handle itself, leaving the first to its base class, so ownership and release have to cover both.
 */
#pragma once

#include "engine/application/application.h"
#include "engine/streaming/streamed_asset_reference.h"
#include "engine/streaming/streaming_service.h"

namespace Korvalo::Systems::AssetStreaming::ReferenceTypes {

class StreamedAtlasReference final : public Engine::TypedAssetReference<Engine::SpriteAtlas> {
 public:
  using TypedAssetReference::TypedAssetReference;
};

class StreamedMaterialReference final : public Engine::TypedAssetReference<Engine::Material> {
 public:
  using TypedAssetReference::TypedAssetReference;
};

/// Names a template and delivers one of the components on its root.
template <std::derived_from<Engine::Component> TComponent>
class ComponentReference : public Engine::StreamedAssetReference {
 public:
  using StreamedAssetReference::StreamedAssetReference;

  /// The result is none for a template without such a component.
  Engine::LoadHandle LoadAssetAsync() {
    const Engine::LoadHandle& last = _componentLoadHandle;
    // A load that is running or done is shared by later calls; a failed one is released and
    // started again.
    if (last.IsValid() && last.Status() != Engine::LoadStatus::Failed) return last;
    Service().Release(last);
    const auto templateLoad =
        StreamedAssetReference::LoadAssetAsync(Engine::StreamedType::Template);
    return _componentLoadHandle = Service().Chain(templateLoad, SceneObjectReady);
  }

  static Engine::LoadHandle SceneObjectReady(const Engine::LoadHandle& templateLoad) {
    const auto asset = templateLoad.Result<Engine::AssetRef<const Engine::Asset>>();
    // A loaded asset that is not a template makes this cast throw std::bad_cast.
    const auto& built = dynamic_cast<const Engine::TemplateObject&>(Engine::Required(asset));
    // Stored as a handle to the base Component, the type that ReleaseInstance asks for.
    return Service().Completed(Engine::Handle<Engine::Component>(built.object->Get<TComponent>()));
  }

  void ReleaseAsset() override {
    Service().Release(_componentLoadHandle);
    StreamedAssetReference::ReleaseAsset();
  }

  // LoadHandleHolder asks this to choose between ReleaseAsset and releasing the handle at the
  // service.
  bool Owns(const Engine::LoadHandle& handle) const override {
    return handle == _componentLoadHandle || StreamedAssetReference::Owns(handle);
  }

  static void ReleaseInstance(const Engine::LoadHandle& handle) {
    // The instance is found through the handle's result, so it has to go before the handle does.
    // Without a component, only the handle is released.
    if (const auto component = handle.Result<Engine::Handle<Engine::Component>>()) {
      Service().ReleaseInstance(component->Owner());
    }
    Service().Release(handle);
  }

  bool ValidateAsset(const Engine::Object* object) const override {
    const auto* sceneObject = dynamic_cast<const Engine::SceneObject*>(object);
    return sceneObject && !sceneObject->IsDestroyed() && sceneObject->Get<TComponent>();
  }
  // A path alone cannot show which components a template has.
  bool ValidateAsset(std::string_view /*path*/) const override { return false; }

 private:
  static Engine::StreamingService& Service() { return Engine::Application::Current().Streaming(); }

  Engine::LoadHandle _componentLoadHandle;
};

}  // namespace Korvalo::Systems::AssetStreaming::ReferenceTypes
