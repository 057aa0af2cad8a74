#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vectors.h"
#include "engine/object/binding.h"
#include "engine/object/node.h"

// How each kind of value is read from a template and copied. A new plain kind only needs its own
// `void parseField(std::string_view, T&)`, which throws on bad text.
namespace legions {

class FieldList;
class Fields;

void parseField(std::string_view text, bool& value);
void parseField(std::string_view text, float& value);
void parseField(std::string_view text, double& value);
void parseField(std::string_view text, std::string& value);
void parseField(std::string_view text, Color& value);
void parseField(std::string_view text, Curve& value);

/// Numbers apart by spaces; a single one stands for all.
void parseField(std::string_view text, Vec2& value);
void parseField(std::string_view text, Vec3& value);
void parseField(std::string_view text, Vec4& value);

int64_t parseWholeField(std::string_view text, int64_t lowest, uint64_t highest);

/// A name, in any case, or a number.
int64_t parseEnumField(std::string_view text, const EnumInfo& names);

template <std::integral T>
void parseField(std::string_view text, T& value) {
    value = static_cast<T>(parseWholeField(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <NamedEnum T>
void parseField(std::string_view text, T& value) {
    value = static_cast<T>(parseEnumField(text, enumInfo(value)));
}

/// What a template says of one field: an attribute's text, or an element that fills a record.
class FieldSource {
public:
    using NodeTest = bool (*)(Node&);

    virtual bool isElement() const = 0;
    virtual std::string_view text() const = 0;

    /// The nearest node that the text names and that passes the test. Null for an empty text; throws for any other
    /// miss.
    virtual Node* node(NodeTest fits) const = 0;
    virtual Binding binding() const = 0;
    virtual void fillRecord(const FieldList& fields, void* record) const = 0;

    /// The entries of a list: the words of the text (or the pieces between "|" or ";"), or the one element.
    virtual void forEachEntry(void (*add)(void* list, const FieldSource& entry), void* list) const = 0;

protected:
    ~FieldSource() = default;
};

/// Originals and their counterparts during one copy.
class Counterparts {
public:
    /// The address in the copy that answers to `address` within the object with this life; null for one outside.
    virtual void* find(const void* address, const Life& life, const Life*& newLife) const = 0;

protected:
    ~Counterparts() = default;
};

struct ValueKind {
    enum class Shape { Plain, Reference, References };

    void (*read)(void* value, const FieldSource& source);
    void (*copy)(const void* from, void* to, const Counterparts& counterparts);
    Shape shape = Shape::Plain;
    FieldSource::NodeTest fits = nullptr;  ///< For references: whether a node can be referred to.
};

template <class T>
concept DescribedRecord = requires(T record, Fields& fields) { record.describe(fields); };

template <class T>
concept ParsedFromText = requires(T value) { parseField(std::string_view(), value); };

template <class T>
const FieldList& fieldListOf();

void copyFields(const FieldList& fields, const void* from, void* to, const Counterparts& counterparts);

template <class T>
struct FieldValue {
    static_assert(ParsedFromText<T> || DescribedRecord<T>, "a field needs parseField, LEGIONS_ENUM or describe");

    static void read(T& value, const FieldSource& source) {
        if constexpr (DescribedRecord<T>) {
            if (source.isElement() || !ParsedFromText<T>) return source.fillRecord(fieldListOf<T>(), &value);
        }
        if constexpr (ParsedFromText<T>) parseField(source.text(), value);
    }
    static void copy(const T& from, T& to, const Counterparts& counterparts) {
        if constexpr (DescribedRecord<T>) {
            copyFields(fieldListOf<T>(), &from, &to, counterparts);
        } else {
            to = from;
        }
    }
};

template <class T>
struct FieldValue<Ref<T>> {
    static Ref<T> on(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            return node.find<T>();
        }
    }
    static bool fits(Node& node) { return static_cast<bool>(on(node)); }
    static void read(Ref<T>& value, const FieldSource& source) {
        Node* node = source.node(&fits);
        value = node ? on(*node) : Ref<T>();
    }
    static void copy(const Ref<T>& from, Ref<T>& to, const Counterparts& counterparts) {
        const Life* life = nullptr;
        void* counterpart = counterparts.find(from.readable(), from.life(), life);
        to = counterpart ? Ref<T>(static_cast<T*>(counterpart), *life) : from;
    }
};

template <>
struct FieldValue<Binding> {
    static void read(Binding& value, const FieldSource& source) { value = source.binding(); }
    static void copy(const Binding& from, Binding& to, const Counterparts& counterparts);
};

template <class T>
std::shared_ptr<T> loadAssetField(std::string_view path);

/// An asset, by its path; see assets.h, which the describing file must include.
template <class T>
struct FieldValue<std::shared_ptr<T>> {
    static void read(std::shared_ptr<T>& value, const FieldSource& source) {
        value = loadAssetField<std::remove_const_t<T>>(source.text());
    }
    static void copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const Counterparts&) { to = from; }
};

template <class T>
struct FieldValue<std::optional<T>> {
    static void read(std::optional<T>& value, const FieldSource& source) {
        FieldValue<T>::read(value.emplace(), source);
    }
    static void copy(const std::optional<T>& from, std::optional<T>& to, const Counterparts& counterparts) {
        to.reset();
        if (from) FieldValue<T>::copy(*from, to.emplace(), counterparts);
    }
};

template <class T>
struct FieldValue<std::vector<T>> {
    static void read(std::vector<T>& values, const FieldSource& source) {
        if (!source.isElement()) values.clear();
        source.forEachEntry(&append, &values);
    }
    static void append(void* list, const FieldSource& entry) {
        FieldValue<T>::read(static_cast<std::vector<T>*>(list)->emplace_back(), entry);
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const Counterparts& counterparts) {
        to.clear();
        for (const T& value : from) FieldValue<T>::copy(value, to.emplace_back(), counterparts);
    }
};

template <class T>
struct ReferenceShape {
    static constexpr auto shape = ValueKind::Shape::Plain;
    static constexpr FieldSource::NodeTest fits = nullptr;
};

template <class T>
struct ReferenceShape<Ref<T>> {
    static constexpr auto shape = ValueKind::Shape::Reference;
    static constexpr FieldSource::NodeTest fits = &FieldValue<Ref<T>>::fits;
};

template <class T>
struct ReferenceShape<std::vector<Ref<T>>> : ReferenceShape<Ref<T>> {
    static constexpr auto shape = ValueKind::Shape::References;
};

template <class T>
inline constexpr ValueKind valueKindOf = {
    [](void* value, const FieldSource& source) { FieldValue<T>::read(*static_cast<T*>(value), source); },
    [](const void* from, void* to, const Counterparts& counterparts) {
        FieldValue<T>::copy(*static_cast<const T*>(from), *static_cast<T*>(to), counterparts);
    },
    ReferenceShape<T>::shape, ReferenceShape<T>::fits};

}  // namespace legions
