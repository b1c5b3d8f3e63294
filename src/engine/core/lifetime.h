#pragma once

#include <memory>
#include <utility>

namespace corvane {

// Lets whatever may outlive a thing (a tween, a network answer, a Ref) ask whether it is still there.
class Lifetime {
public:
    class Watch {
    public:
        Watch() = default;
        bool alive() const { return !token_.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(std::weak_ptr<const char> token) : token_(std::move(token)) {}

        std::weak_ptr<const char> token_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    bool alive() const { return token_ != nullptr; }
    void end() { token_.reset(); }
    Watch watch() const { return Watch(token_); }

    // `callback`, wrapped so that it does nothing once this lifetime has ended.
    template <class Callback>
    auto guard(Callback callback) const {
        return [watch = watch(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (watch.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>();
};

// A pointer that turns null when the lifetime() of its target ends.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), watch_(target ? target->lifetime().watch() : Lifetime::Watch{}) {}

    T* get() const { return watch_.alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return watch_.alive(); }

private:
    T* target_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace corvane
