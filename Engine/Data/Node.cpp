/*
 * Turns JSON and XML texts into the same tree of `Node`s, each with its file and line. The JSON
 * builder gets the parser's calls and keeps the open lists and records on a stack; the XML builder
 * converts a finished pugixml document from the root down. Readers then ask a node for a scalar, a
 * record or a list, and a wrong shape ends in `Fail`, which throws a `DataError`.
 */
#include "Engine/Data/Node.h"

#include <algorithm>
#include <mutex>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Strings.h"

namespace Engine {
namespace {

/// Deep enough for any real file, and shallow enough for the stack.
constexpr size_t MAX_DEPTH = 64;

/// A copy of the name that outlives every node.
std::string_view Intern(std::string_view name) {
    struct Names {
        std::mutex Mutex;
        std::set<std::string, std::less<>> All;
    };
    Names& names = Immortal<Names>();
    const std::lock_guard lock(names.Mutex);
    // A set does not move its elements when it grows, so the view stays valid; a name already
    // there gives the earlier copy.
    return *names.All.emplace(name).first;
}

/// Walks a text for the JSON parser and counts the lines that it has passed.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    reference operator*() const { return *At; }
    LineCountingIterator& operator++() {
        // The parser looks one character past a number, so a line counts from its first character on.
        if (std::exchange(WasLineEnd, *At++ == '\n')) ++*Line;
        return *this;
    }
    bool operator==(const LineCountingIterator& other) const { return At == other.At; }

    const char* At;
    // Shared with the builder, since the parser works on copies of the iterator and the builder
    // needs the count during the parse.
    int* Line;
    bool WasLineEnd = false;
};

/// Receives the JSON parser's calls, whose names are the library's.
class JsonTreeBuilder {
public:
    explicit JsonTreeBuilder(std::string_view file) : m_file(file) {}

    Node Parse(std::string_view text) {
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the second iterator is the end.
        nlohmann::json::sax_parse(LineCountingIterator{text.data(), &m_line},
                                  LineCountingIterator{text.data() + text.size(), &m_line}, this);
        // The bottom node of the stack stands for no value; it only receives the root as its
        // child. A malformed text has thrown before this.
        return std::move(m_open.front().Children.front());
    }

    bool null() { return Add(Make(Node::Kind::Null)); }
    bool boolean(bool value) { return AddScalar(value ? "true" : "false"); }
    bool number_integer(std::int64_t value) { return AddScalar(std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) { return AddScalar(std::to_string(value)); }
    // Keeps the digits as the text has them, so that nothing is rounded before the reader knows
    // the wanted type.
    bool number_float(double, const std::string& text) { return AddScalar(text); }
    bool string(std::string& text) { return AddScalar(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Node::Kind::Record); }
    bool start_array(size_t) { return Open(Node::Kind::List); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        m_key = std::move(name);
        return true;
    }
    /// The library's own message would quote the text, which may be a secret.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) {
        // Otherwise `Make` would put a key read before the error into the message.
        m_key.clear();
        Make(Node::Kind::Null).Fail(fmt::format("malformed JSON at byte {}", position));
    }

private:
    // Takes the key out, so that the items of a list do not inherit the list's name. The line of a
    // list or record is that of its opening bracket.
    Node Make(Node::Kind kind) { return {kind, std::exchange(m_key, {}), {}, {}, m_file, m_line}; }

    bool Add(Node node) {
        m_open.back().Children.push_back(std::move(node));
        return true;
    }

    bool AddScalar(std::string text) {
        Node node = Make(Node::Kind::Scalar);
        node.Text = std::move(text);
        return Add(std::move(node));
    }

    bool Open(Node::Kind kind) {
        m_open.push_back(Make(kind));
        // The bottom node counts too, so the 64th open bracket throws.
        if (m_open.size() > MAX_DEPTH) m_open.back().Fail("nested too deeply");
        return true;
    }

    bool Close() {
        Node node = std::move(m_open.back());
        m_open.pop_back();
        return Add(std::move(node));
    }

    std::string_view m_file;
    std::vector<Node> m_open{1};
    std::string m_key;
    int m_line = 1;
};

class XmlTreeBuilder {
public:
    // The parser overwrites `m_buffer`, so lines are counted in `m_text`, where the offsets are
    // the same; the caller's text must live until `Parse` returns.
    XmlTreeBuilder(std::string_view text, std::string_view file) : m_text(text), m_buffer(text), m_file(file) {}

    Node Parse() {
        // Parsed in place, each name points into the buffer, which tells its line.
        pugi::xml_document document;
        const auto result =
            document.load_buffer_inplace(m_buffer.data(), m_buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) Node{.File = m_file, .Line = LineAt(result.offset)}.Fail(result.description());
        return Convert(document.document_element(), 0);
    }

private:
    /// Offsets are asked for in rising order.
    int LineAt(size_t offset) {
        // Goes on from the last offset, so the whole text is passed once at most. A smaller offset
        // would get the line already reached.
        for (; m_counted < std::min(offset, m_text.size()); ++m_counted) m_line += m_text[m_counted] == '\n';
        return m_line;
    }

    Node Make(Node::Kind kind, const char* name, std::string_view text) {
        return {kind, name, std::string(text), {}, m_file, LineAt(name - m_buffer.data())};
    }

    Node Convert(pugi::xml_node element, size_t depth) {
        // Takes only the element's first piece of text; later pieces are dropped.
        Node node = Make(Node::Kind::Element, element.name(), Trimmed(element.child_value()));
        if (depth > MAX_DEPTH) node.Fail("nested too deeply");
        for (const pugi::xml_attribute attribute : element.attributes()) {
            node.Children.push_back(Make(Node::Kind::Scalar, attribute.name(), attribute.value()));
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) node.Children.push_back(Convert(child, depth + 1));
        }
        return node;
    }

    std::string_view m_text;
    std::string m_buffer;
    std::string_view m_file;
    size_t m_counted = 0;
    int m_line = 1;
};

} // namespace

// The nodes keep only a view of the file's name, so it is interned first.
Node Node::ParseJson(std::string_view text, std::string_view file) { return JsonTreeBuilder(Intern(file)).Parse(text); }

Node Node::ParseXml(std::string_view text, std::string_view file) { return XmlTreeBuilder(text, Intern(file)).Parse(); }

const Node* Node::Find(std::string_view name) const {
    // Of several children with the same name, the first is found.
    const auto child = std::ranges::find(Children, name, &Node::Name);
    return child == Children.end() ? nullptr : &*child;
}

const std::string& Node::AsScalar() const {
    // An element passes only without attributes and child elements.
    if (Type != Kind::Scalar && (Type != Kind::Element || !Children.empty())) Fail("expected a single value");
    return Text;
}

const std::vector<Node>& Node::AsRecord() const {
    if (Type != Kind::Record && (Type != Kind::Element || !Text.empty())) Fail("expected a record");
    return Children;
}

std::vector<Node> Node::AsList() const {
    if (Type == Kind::Record) Fail("expected a list");
    // In an element, text wins over children. "1, 2" becomes two scalars, "1" and "2", with this
    // node's name and line, while a blank scalar gives an empty list, as it has no children.
    if (Trimmed(Text).empty()) return Children;

    std::vector<Node> items;
    for (const std::string_view piece : Split(Text, ',')) {
        items.push_back({Kind::Scalar, Name, std::string(Trimmed(piece)), {}, File, Line});
    }
    return items;
}

void Node::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}{}{}", File, Line, Name, Name.empty() ? "" : ": ", problem));
}

} // namespace Engine
