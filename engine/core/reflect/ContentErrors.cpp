#include "engine/core/reflect/ContentErrors.h"

#include "engine/log/Log.h"

namespace Engine {

std::string ContentError::ToString() const {
    return file + ":" + pointer + ": " + message;
}

void ContentErrors::Add(std::string file, std::string pointer, std::string message) {
    ContentError error{std::move(file), std::move(pointer), std::move(message)};
    Log::Error(error.ToString(), LogContext{error.file, 0});
    errors_.push_back(std::move(error));
}

void ContentErrors::Append(const ContentErrors& other) {
    errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
}

bool ContentErrors::Contains(std::string_view text) const {
    for (const ContentError& error : errors_) {
        if (error.file.find(text) != std::string::npos || error.pointer.find(text) != std::string::npos ||
            error.message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
