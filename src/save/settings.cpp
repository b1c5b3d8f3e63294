/*
 * Keeps the settings in a map by name and, beside it, the set of names changed since the last
 * save. Typed setters and erasures end in setNamed and eraseNamed, which keep the two in step;
 * SaveFile later works through that set.
 */
#include "save/settings.h"

#include "engine/core/numbers.h"

namespace corvane {

int Settings::get(IntKey key, int fallback) const {
    // get_if answers null both for a null pointer and for another type, so one test covers both.
    const auto* value = std::get_if<int>(find(key.name));
    return value ? *value : fallback;
}

float Settings::get(FloatKey key, float fallback) const {
    const auto* value = std::get_if<float>(find(key.name));
    return value ? *value : fallback;
}

std::string Settings::get(TextKey key, std::string_view fallback) const {
    const auto* value = std::get_if<std::string>(find(key.name));
    return value ? *value : std::string(fallback);
}

void Settings::set(IntKey key, int value) {
    setNamed(key.name, value);
}

void Settings::set(FloatKey key, float value) {
    setNamed(key.name, value);
}

void Settings::set(TextKey key, std::string_view value) {
    setNamed(key.name, std::string(value));
}

int Settings::add(IntKey key, int amount) {
    // Added in 64 bits: 2147483647 + 1 does not overflow there and is then held at 2147483647.
    const int sum = saturate(std::int64_t{get(key)} + amount);
    set(key, sum);
    return sum;
}

const Settings::Value* Settings::find(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

void Settings::setNamed(std::string_view name, Value value) {
    // An equal value causes no write. The int 1 and the float 1 differ, as the variant compares
    // types too.
    if (const Value* current = find(name); current && *current == value) return;
    unsaved_.emplace(name);
    values_.insert_or_assign(std::string(name), std::move(value));
}

void Settings::eraseNamed(std::string_view name) {
    const auto found = values_.find(name);
    if (found == values_.end()) return;
    // Noted before the erase, since name may point into the entry being removed.
    unsaved_.emplace(name);
    values_.erase(found);
}

}  // namespace corvane
