/*
 * Reads typed fields out of untrusted JSON and turns JSON back into text. The field readers go
 * through fieldOfType(), which demands the exact type, so nothing is converted: the string "5" is
 * no integer.
 */
#include "online/backend/json_fields.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace corvane {
namespace {

const Json* fieldOfType(const Json& object, std::string_view name, Json::value_t type) {
    // On a value that is no object, find() gives end(), so callers need not check first.
    const auto found = object.find(name);
    return found != object.end() && found->type() == type ? &*found : nullptr;
}

template <class Wide>
std::optional<int> narrow(const Json& number) {
    // 2,147,483,648 is one too many for an int and gives none instead of wrapping around.
    const auto value = number.get<Wide>();
    return std::in_range<int>(value) ? std::optional(static_cast<int>(value)) : std::nullopt;
}

}  // namespace

Json parseJson(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string toText(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json* objectField(const Json& object, std::string_view name) {
    return fieldOfType(object, name, Json::value_t::object);
}

const Json* arrayField(const Json& object, std::string_view name) {
    return fieldOfType(object, name, Json::value_t::array);
}

std::optional<std::string> textField(const Json& object, std::string_view name) {
    const Json* field = fieldOfType(object, name, Json::value_t::string);
    return field ? std::optional(field->get<std::string>()) : std::nullopt;
}

std::optional<int> intField(const Json& object, std::string_view name) {
    // The parser stores numbers without a minus sign as unsigned and negative ones as signed, so
    // both types are tried. 1.0 is a float and gives none.
    if (const Json* field = fieldOfType(object, name, Json::value_t::number_unsigned)) {
        return narrow<std::uint64_t>(*field);
    }
    const Json* field = fieldOfType(object, name, Json::value_t::number_integer);
    return field ? narrow<std::int64_t>(*field) : std::nullopt;
}

}  // namespace corvane
