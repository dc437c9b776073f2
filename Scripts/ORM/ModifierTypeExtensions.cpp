/*
 * Gives the value type, suffix and operation of a modifier type from one switch, of which each
 * getter returns one field, so a type's rules change in a single place. The label comes from the
 * text store instead, which is asked again at each call.
 */
#include "Scripts/ORM/ModifierTypeExtensions.h"

#include "Scripts/ORM/Store.h"

namespace Velmora::Games::Tidelorn::ORM {
namespace {

struct Rules {
    ModifierValueType valueType;
    std::string_view suffix;
    OperationType operation;
};

constexpr Rules RulesOf(ModifierType type) {
    using enum ModifierType;
    switch (type) {
        case ShopPrice: return {ModifierValueType::Float, "%", OperationType::AddPercent};
        case ResetBuyPrice:
        case UpgradeCostPrice: return {ModifierValueType::Float, "%", OperationType::RemovePercent};
        case ResetMultiplier: return {ModifierValueType::Float, "x", OperationType::OneMultiply};
        case BaseMultiplier:
        case EnergyFeedMultiplier:
        case EnergyAFKMultiplier: return {ModifierValueType::HugeNumber, "x", OperationType::OneMultiply};
        case RandomClickableRate: return {ModifierValueType::Float, "%", OperationType::Add};
        case Empty: return {ModifierValueType::None, "", OperationType::Add};
        // The seven free flags, such as IsGoldChestFree, end up here, and so would a new type
        // without its own case.
        default: return {ModifierValueType::Bool, "", OperationType::Add};
    }
}

} // namespace

ModifierValueType GetvalueType(ModifierType type) { return RulesOf(type).valueType; }
std::string_view GetSuffix(ModifierType type) { return RulesOf(type).suffix; }
OperationType GetOperator(ModifierType type) { return RulesOf(type).operation; }

Engine::LocalizedText GetString(ModifierType type) {
    const ITextStore* store = Store::Text();
    // The store is null until it is initialised, so a label asked for too early is empty.
    if (!store || type == ModifierType::Empty) return {};
    const auto found = store->Modifiers().find(type);
    return found == store->Modifiers().end() ? Engine::LocalizedText() : found->second;
}

} // namespace Velmora::Games::Tidelorn::ORM
