#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "save/key.h"

namespace corvane {

// All progress and everything one scene hands to the next. A plain map in memory; SaveFile keeps it on disk.
// A key that is missing, or holds a value of another type, reads as the fallback: 0 or the empty text by default.
class Settings {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Names = std::set<std::string, std::less<>>;

    Settings() = default;
    explicit Settings(Values values) : values_(std::move(values)) {}
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int get(IntKey key, int fallback = 0) const;
    float get(FloatKey key, float fallback = 0) const;
    std::string get(TextKey key, std::string_view fallback = {}) const;

    void set(IntKey key, int value);
    void set(FloatKey key, float value);
    void set(TextKey key, std::string_view value);

    // Stops at the ends of the int range instead of overflowing. Answers the new value.
    int add(IntKey key, int amount);

    template <class AnyKey, class T>
    void setIfMissing(const AnyKey& key, const T& value) {
        if (!has(key)) set(key, value);
    }

    template <class AnyKey>
    bool has(const AnyKey& key) const {
        return find(key.name) != nullptr;
    }

    template <class... AnyKeys>
    void erase(const AnyKeys&... keys) {
        (eraseNamed(keys.name), ...);
    }

    // By name, for the save file and for tools.
    const Values& all() const { return values_; }
    const Value* find(std::string_view name) const;
    void setNamed(std::string_view name, Value value);
    void eraseNamed(std::string_view name);

    // The keys set or erased since markSaved().
    const Names& unsaved() const { return unsaved_; }
    void markSaved() { unsaved_.clear(); }

private:
    Values values_;
    Names unsaved_;
};

}  // namespace corvane
