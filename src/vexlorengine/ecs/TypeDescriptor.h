#pragma once
/*
 * TypeDescriptor: one record per class that the object model needs to name
 * or order at run time (every component class, the abstract component
 * bases, Component, GameObject and ObjectManager).
 *
 * mName is "class " followed by the class name, built from the class name
 * itself so it is the same on every compiler. A descriptor's identity (its
 * address) says which class it is; its order position decides where the
 * class's component stands in an object's component map, and so the order
 * of every walk over an object's components.
 */
#include <string>

class TypeDescriptor {
public:
    // Position of a class that is not in the component order table (abstract
    // bases, classes that never sit in a component map): after every listed
    // class, ordered by name among themselves.
    static constexpr int kUnlistedPosition = 1000;

    TypeDescriptor(const char* className, const TypeDescriptor* parent);

    // True when the parent's mName equals name; false without a parent.
    bool ParentNameEquals(const std::string& name) const;
    // The plain class name: mName without its first 6 characters. This is
    // the class's key in JSON files.
    std::string ClassName() const;

    // Position in the component order (1 to 116), or kUnlistedPosition.
    int Position() const { return mPosition; }

    // Component order of a class name: 1 to 116, or 0 when not listed.
    static int ComponentPosition(const std::string& className);
    // Number of classes in the component order table.
    static int ComponentCount();
    // Class name at order position (1-based), or an empty string.
    static std::string ComponentNameAt(int position);

    std::string mName;
    const TypeDescriptor* mParent = nullptr;

private:
    int mPosition = kUnlistedPosition;
};

// Orders descriptors by component position, then by name for unlisted ones.
struct TypeDescriptorOrder {
    bool operator()(const TypeDescriptor* a, const TypeDescriptor* b) const {
        if (a->Position() != b->Position()) return a->Position() < b->Position();
        return a->mName < b->mName;
    }
};

// Declares the run-time type of a class: the static descriptor accessor
// StaticDescriptor() and GetType(). ParentExpr is the parent's descriptor
// (nullptr for a root class). Leaves the access at public.
#define VEXLOR_TYPE(ClassName, ParentExpr)                                            \
public:                                                                               \
    static const TypeDescriptor* StaticDescriptor() {                                 \
        static const TypeDescriptor sDescriptor(#ClassName, ParentExpr);              \
        return &sDescriptor;                                                          \
    }                                                                                 \
    TypeDescriptor GetType() const { return *StaticDescriptor(); }
