#pragma once

#include "framework/Initializers/Attributes/InitAttributes.h"

namespace Zembra::inline Initializers {

/// Fills the fields of an object that carry one kind of attribute. A failure leaves the field as it is.
class AbsInitializer {
public:
    virtual ~AbsInitializer() = default;

    /// Whether it has dealt with the field.
    virtual bool Init(Reflected& object, const Ref<SceneObject>& sceneObject, const Field& field) const = 0;
    /// Every field, in order.
    void Init(Reflected& object, const Ref<SceneObject>& sceneObject) const;

protected:
    /// Null when the field has none of that kind.
    template <InitAttribute Kind>
    static const Kind* GetAttribute(const Field& field) {
        return field.Attribute<Kind>();
    }
};

class SceneObjectInitializer : public AbsInitializer {
public:
    bool Init(Reflected& object, const Ref<SceneObject>& sceneObject, const Field& field) const override;
};

class ComponentInitializer : public AbsInitializer {
public:
    bool Init(Reflected& object, const Ref<SceneObject>& sceneObject, const Field& field) const override;
};

class PrefInitializer : public AbsInitializer {
public:
    bool Init(Reflected& object, const Ref<SceneObject>& sceneObject, const Field& field) const override;
};

/// Offers each field to the three above, in their order, until one deals with it.
class Initializer : public AbsInitializer {
public:
    static void Initialize(Reflected& object, const Ref<SceneObject>& sceneObject);

    bool Init(Reflected& object, const Ref<SceneObject>& sceneObject, const Field& field) const override;
};

} // namespace Zembra::inline Initializers
