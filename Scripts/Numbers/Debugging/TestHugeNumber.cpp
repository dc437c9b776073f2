/*
 * Registers the public amounts of a test behaviour as fields.
 */
#include "Scripts/Numbers/Debugging/TestHugeNumber.h"

namespace Velmora::Games::Tidelorn::Numbers::Debugging {

ENGINE_BEHAVIOUR(TestHugeNumber);

void TestHugeNumber::Describe(Engine::Fields<TestHugeNumber>& fields) {
    // The registered names are separate strings, so renaming a member does not change the name its
    // field is registered under.
    fields.Add("m_hugeNumber1", &TestHugeNumber::HugeNumber1);
    fields.Add("m_hugeNumber2", &TestHugeNumber::HugeNumber2);
    fields.Add("m_ResourceEnergy", &TestHugeNumber::ResourceEnergy);
    fields.Add("m_ResourceSize", &TestHugeNumber::ResourceSize);
    fields.Add("m_ResourcePermacoin", &TestHugeNumber::ResourcePermacoin);
}

} // namespace Velmora::Games::Tidelorn::Numbers::Debugging
