/*
 * Lists the tint and pointer fields that subclasses take in through Include.
 */
#include "Engine/UI/Graphic.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("m_Tint", &Graphic::m_Tint);
    fields.Add("m_BlocksPointer", &Graphic::m_BlocksPointer);
}

} // namespace Engine
