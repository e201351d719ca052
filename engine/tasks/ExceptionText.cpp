/*
 * Rethrows the stored exception to learn its type and returns matching text; the pointer must not
 * be null.
 */
#include "engine/tasks/ExceptionText.h"

namespace Engine::detail {

std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace Engine::detail
