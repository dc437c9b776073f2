#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "Engine/Core/CallStack.h"

namespace Engine {

/// An error that remembers where it was thrown.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), m_stack(CallStack::Capture()) {}

    virtual std::string StackTrace() const { return m_stack.ToString(); }

private:
    CallStack m_stack;
};

struct ArgumentError : Exception {
    using Exception::Exception;
};
struct FormatError : Exception {
    using Exception::Exception;
};
struct InvalidOperationError : Exception {
    using Exception::Exception;
};
struct NotImplementedError : Exception {
    using Exception::Exception;
};
struct OutOfRangeError : Exception {
    using Exception::Exception;
};

/// The message of anything thrown, and where it was thrown if it knows.
struct Failure {
    explicit Failure(const std::exception_ptr& thrown);

    std::string Message;
    std::string StackTrace;
};

} // namespace Engine
