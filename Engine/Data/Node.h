#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Exception.h"

namespace Engine {

/// A file or text that cannot be read; the message starts with its name and the line.
struct DataError : Exception {
    using Exception::Exception;
};

/// One value of a JSON or XML text, with the place where it stands.
struct Node {
    enum class Kind {
        Null,
        /// A JSON string, number or truth value, or an XML attribute.
        Scalar,
        List,
        Record,
        /// An XML element: a scalar, a list or a record, as its reader wishes. Its attributes are its first children.
        Element
    };

    /// Both throw a `DataError` for a malformed text. `file` names it in messages.
    static Node ParseJson(std::string_view text, std::string_view file = "text");
    static Node ParseXml(std::string_view text, std::string_view file = "text");

    const Node* Find(std::string_view name) const;

    /// Each throws when the node is of another kind.
    const std::string& AsScalar() const;
    const std::vector<Node>& AsRecord() const;
    /// A scalar is a list too: of its pieces between commas.
    std::vector<Node> AsList() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    Kind Type = Kind::Null;
    std::string Name;
    std::string Text;
    std::vector<Node> Children;
    std::string_view File;
    int Line = 0;
};

} // namespace Engine
