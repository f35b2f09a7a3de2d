#pragma once

#include "host/scene/Component.h"
#include "host/ui/Font.h"

namespace Zembra::Korvan {

/// Base of a component that only a layout can bring. The first keeps its object across scenes; a later one destroys
/// its own.
template <class T>
class DontDestroySingleton : public Component {
public:
    /// Absent until a scene has brought one.
    static Ref<T> Instance() { return instance; }

protected:
    virtual void OnSingletonInit() {}

private:
    void OnCreate() final {
        if (instance) return Owner().Destroy();
        instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
        OnSingletonInit();
    }

    static inline Ref<T> instance;
};

/// Holds the font that lists share. The template "UI/UIEffect" brings it.
class MyFontManager : public DontDestroySingleton<MyFontManager> {
public:
    std::shared_ptr<Font> condensedAtlasFont;

    void Describe(Fields& fields) override { fields("condensedAtlasFont", condensedAtlasFont); }
};

/// Marks the object that holds what all screens share.
class UIGlobalAtlas : public Component {};

} // namespace Zembra::Korvan
