#pragma once

namespace Engine {

/// The program's one `T`, made on first use and never destroyed, so that other statics and threads that are still
/// running at exit can rely on it.
template <class T>
T& Immortal() {
    static T& s_instance = *new T();
    return s_instance;
}

} // namespace Engine
