/*
 * Sorts a thrown object by rethrowing it; the handler for `Exception` must precede that for
 * `std::exception`, its base, or the stack trace would be lost.
 */
#include "Engine/Core/Exception.h"

namespace Engine {

Failure::Failure(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const Exception& error) {
        Message = error.what();
        StackTrace = error.StackTrace();
    } catch (const std::exception& error) {
        Message = error.what();
    } catch (...) {
        Message = "Unknown exception";
    }
}

} // namespace Engine
