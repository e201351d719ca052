#pragma once
// Internal to engine/tasks: the text logged for an exception that escaped a task or a delayed call.

#include <exception>
#include <string>

namespace Engine::detail {

// The exception's what() for std::exception, a fixed text for anything else.
std::string ExceptionText(const std::exception_ptr& error);

}  // namespace Engine::detail
