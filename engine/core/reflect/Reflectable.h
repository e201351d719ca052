#pragma once
// Anything whose fields are declared once, in VisitFields, and so can be loaded from content,
// written, validated, cloned and inspected by the same declaration.

namespace Engine {

class FieldVisitor;
class TypeInfo;

class Reflectable {
public:
    virtual ~Reflectable() = default;

    // Declares every data field, in the order it is written, by calling visitor.Field(...).
    // Derived types call their base's VisitFields first.
    virtual void VisitFields(FieldVisitor& visitor) { (void)visitor; }

    // Called once after all fields of a load have been read and references resolved.
    virtual void OnAfterLoad() {}

    // The registered type of this instance (looked up once by its dynamic type), or nullptr for
    // a type that was never registered.
    const TypeInfo* GetTypeInfo() const;

private:
    mutable const TypeInfo* typeInfo_ = nullptr;
};

}  // namespace Engine
