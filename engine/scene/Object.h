#pragma once
// Identity and weak handles for scene objects and components.
//
// Objects are owned by the world (or by a prefab); everything else holds a
// Ref<T>, which reads as null once its target is destroyed. Refs inside a
// copied object tree follow the copy: when Instantiate copies components,
// a Ref that pointed into the original tree points into the copy.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace engine {

class Object;

struct ControlBlock {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with its own identity
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const std::shared_ptr<ControlBlock>& Control() const { return mControl; }
    std::uint64_t InstanceId() const { return mId; }

private:
    friend class CloneScope;
    std::shared_ptr<ControlBlock> mControl;
    std::uint64_t mId;
};

// While alive, Ref copies are redirected from original objects to copies.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;

    // Reserves the identity that the copy of `original` will take.
    void Reserve(const Object& original);
    // Gives the copy the identity reserved for its original.
    void Adopt(const Object& original, Object& copy);
    static std::shared_ptr<ControlBlock> Map(const std::shared_ptr<ControlBlock>& control);

private:
    std::unordered_map<const ControlBlock*, std::shared_ptr<ControlBlock>> mMap;
    CloneScope* mOuter;
};

template <class T>
class Ref {
    static_assert(!std::is_pointer_v<T>);

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mControl(target ? static_cast<const Object*>(target)->Control() : nullptr) {}
    Ref(const Ref& o) : mControl(CloneScope::Map(o.mControl)) {}
    Ref(Ref&& o) noexcept = default;
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& o) : mControl(CloneScope::Map(o.RawControl())) {}
    Ref& operator=(const Ref& o) {
        mControl = CloneScope::Map(o.mControl);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept = default;
    Ref& operator=(T* target) { return *this = Ref(target); }
    Ref& operator=(std::nullptr_t) {
        mControl.reset();
        return *this;
    }

    T* Get() const { return mControl && mControl->object ? static_cast<T*>(mControl->object) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    // Any pointer that converts to the target's, const or not: one exact
    // candidate, so a comparison with a plain pointer is never ambiguous.
    template <class U>
    requires std::is_convertible_v<U*, const T*>
    bool operator==(U* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    const std::shared_ptr<ControlBlock>& RawControl() const { return mControl; }

private:
    std::shared_ptr<ControlBlock> mControl;
};

}  // namespace engine
