#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

/// Base of every reference-counted object. Counts are not atomic: an object belongs to one thread
/// at a time. Ownership is expressed with RefPtr alone.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) {}  // A copy starts out with no owners.
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    int referenceCount() const { return references_; }

    /// Marks a texture that may leave the cache as soon as nothing else holds it.
    void setIsMVAutoRelease(bool marked) { marked_ = marked; }
    bool getIsMVAutoRelease() const { return marked_; }

private:
    template <class T>
    friend class RefPtr;

    void retain() const { ++references_; }
    void release() const;

    mutable int references_ = 0;
    bool marked_ = false;
};

/// The one owning handle. It converts freely to and from a plain pointer, which does not own.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (object_) object_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

/// Keeps new objects alive until the end of the frame, which gives their creators time to store
/// them. Main thread only.
class ReleasePool {
public:
    template <class T>
    static T* add(const RefPtr<T>& object) {
        if (object) hold(object.get());
        return object;
    }
    static void drain();

private:
    static void hold(Ref* object);
};

/// A new object that the caller alone owns. It bypasses the pool, so any thread may call this.
template <class T, class... Args>
RefPtr<T> makeOwned(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

/// A pooled object whose constructor is all the set-up it needs.
template <class T, class... Args>
T* makePooled(Args&&... args) {
    return ReleasePool::add(makeOwned<T>(std::forward<Args>(args)...));
}

/// The factory behind every `create`: allocates, runs `initialiser` and pools. Null when the
/// initialiser fails.
template <class T, class Initialiser, class... Args>
T* makeWith(Initialiser initialiser, Args&&... args) {
    const RefPtr<T> object = makeOwned<T>();
    if (!std::invoke(initialiser, *object, std::forward<Args>(args)...)) return nullptr;
    return ReleasePool::add(object);
}

/// makeWith for the usual case of an initialiser called `init`.
template <class T, class... Args>
T* make(Args&&... args) {
    return makeWith<T>([&](T& object) { return object.init(std::forward<Args>(args)...); });
}

/// An object that lives until the process ends, for singletons:
/// `static auto& instance = immortal<Thing>();`
template <class T, class... Args>
T& immortal(Args&&... args) {
    if constexpr (std::is_base_of_v<Ref, T>) {
        // The handle is kept in a static so that leak checkers can still reach it.
        static RefPtr<T>* owner;
        owner = new RefPtr<T>(makeOwned<T>(std::forward<Args>(args)...));
        return **static_cast<RefPtr<T>* volatile&>(owner);
    } else {
        return *new T(std::forward<Args>(args)...);
    }
}

}  // namespace engine
