#pragma once

#include "Scripts/ORM/Wrappers/Signals/Signal.h"

namespace Velmora::Games::Tidelorn::Core {

/// What belongs to the device rather than to the saved game: it never goes to the cloud, survives a reset and can be
/// read before the sign-in.
class LocalState {
public:
    static inline ORM::Signal<> OnLocalStateChanged;

    static bool PrivacyAccepted() { return Loaded().privacyAccepted; }
    static void SetPrivacyAccepted(bool value) { Set(&Flags::privacyAccepted, value); }
    static bool ApplePrivacyAccepted() { return Loaded().applePrivacyAccepted; }
    static void SetApplePrivacyAccepted(bool value) { Set(&Flags::applePrivacyAccepted, value); }
    /// The player chose the anonymous sign-in over the platform's game services.
    static bool LoginLocal() { return Loaded().loginLocal; }
    static void SetLoginLocal(bool value) { Set(&Flags::loginLocal, value); }

    /// Reads the flags from the device. The first use of a flag does this by itself.
    static void Init();
    static void Save(bool ignoreEvents);

private:
    struct Flags {
        bool privacyAccepted;
        bool applePrivacyAccepted;
        bool loginLocal;
    };

    static Flags& Loaded();
    static void Set(bool Flags::* flag, bool value);

    static inline std::optional<Flags> m_flags;
};

} // namespace Velmora::Games::Tidelorn::Core
