#pragma once

#include <string>
#include <string_view>

namespace corvane {

// The name of a stored setting and the type of its value. All keys are spelt in save/keys/.
template <class T>
struct Key {
    std::string_view name;
};

using IntKey = Key<int>;
using FloatKey = Key<float>;
using TextKey = Key<std::string>;

// One key of a family, such as the class of one car. It owns its name and goes wherever a Key does.
template <class T>
struct ComposedKey {
    std::string name;

    operator Key<T>() const { return {name}; }
};

namespace keys {

inline void append(std::string& name, std::string_view text) {
    name += text;
}

inline void append(std::string& name, int number) {
    name += std::to_string(number);
}

template <class T, class... Words>
ComposedKey<T> compose(const Words&... words) {
    ComposedKey<T> key;
    (append(key.name, words), ...);
    return key;
}

}  // namespace keys
}  // namespace corvane
