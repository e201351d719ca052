#pragma once
// A loadable asset: configuration assets, textures, sounds, templates. Assets are owned by the
// content store and live until it is cleared; others refer to them through AssetRef<T>.

#include <string>

#include "engine/core/EngineObject.h"
#include "engine/core/Handle.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/core/reflect/Reflectable.h"

namespace Engine {

class Asset : public EngineObject, public Reflectable {
public:
    // The resource name: the path below resources/ without extension, "/"-separated.
    const std::string& GetResourceName() const { return resourceName_; }
    void SetResourceName(std::string name) { resourceName_ = std::move(name); }
    // The last path element of the resource name.
    std::string GetName() const;

private:
    std::string resourceName_;
};

// A field that refers to an asset by resource name; bound by the loader after the file is read.
template <class T>
class AssetRef final : public AssetRefBase {
public:
    AssetRef() = default;
    AssetRef(T* asset) { Set(asset); }  // NOLINT: implicit like a pointer

    T* Get() const { return target_.Get(); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Set(T* asset) {
        target_ = asset;
        if (asset)
            SetName(asset->GetResourceName());
    }

    const std::type_info& AssetType() const override { return typeid(T); }
    bool Bind(EngineObject* asset) override {
        auto* typed = dynamic_cast<T*>(asset);
        if (asset && !typed)
            return false;
        target_ = typed;
        return true;
    }
    EngineObject* Bound() const override { return Get(); }

private:
    Handle<T> target_;
};

}  // namespace Engine
