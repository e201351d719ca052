#pragma once
// Internal to engine/serial (.cpp files only): builds a Json value from parser events, refusing
// nesting deeper than a fixed limit. Reading, writing and copying a value recurse once per level,
// so a hostile or corrupted file with thousands of nested arrays would otherwise overflow the stack.

#include <cstddef>
#include <string>

#include "engine/serial/Json.h"

namespace Engine::SerialDetail {

inline constexpr std::size_t kMaxJsonDepth = 512;

class BoundedJsonBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit BoundedJsonBuilder(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return dom_.number_float(value, text); }
    bool string(string_t& value) { return dom_.string(value); }
    bool binary(binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t elements) { return Enter() && dom_.start_object(elements); }
    bool key(string_t& value) { return dom_.key(value); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t elements) { return Enter() && dom_.start_array(elements); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        failed_ = true;
        position_ = position;
        error_ = error.what();
        return false;
    }

    bool Failed() const { return failed_; }
    // Characters (or bytes) read when the error was found; 0 when unknown.
    std::size_t ErrorPosition() const { return position_; }
    const std::string& Error() const { return error_; }

private:
    bool Enter() {
        if (++depth_ > kMaxJsonDepth) {
            failed_ = true;
            error_ = "nesting is deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::size_t depth_ = 0;
    bool failed_ = false;
    std::size_t position_ = 0;
    std::string error_;
};

}  // namespace Engine::SerialDetail
