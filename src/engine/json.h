#pragma once

// Records as JSON. A record lists its fields once, and that list drives reading and writing:
//
//   struct DataPos {
//     std::int16_t PosX = 0;
//     std::int16_t PosY = 0;
//     JSON_FIELDS(PosX, PosY)
//   };
//
// A field is a bool, an integer, an enum, a float, a string, a record or a vector of these. Keys
// are the fields' names and are written in the listed order; a missing or null key keeps the
// field's default. A derived record lists the inherited fields too.

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define JSON_FIELDS(...)                      \
  template <class Visitor>                    \
  void VisitFields(Visitor&& visitor) {       \
    visitor(#__VA_ARGS__, __VA_ARGS__);       \
  }                                           \
  template <class Visitor>                    \
  void VisitFields(Visitor&& visitor) const { \
    visitor(#__VA_ARGS__, __VA_ARGS__);       \
  }

namespace engine {

/// Malformed text, or a value that does not fit its field. The message names the place, as in
/// "allRoles[3].Str: out of range".
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& reason, const std::string& place = {});
  /// The same error seen from the enclosing record or list.
  JsonError InField(std::string_view name) const;
  JsonError AtIndex(std::size_t index) const;

 private:
  JsonError Inside(std::string outer) const;

  std::string reason_;
  std::string place_;
};

enum class JsonStyle { kCompact, kPretty };
/// What to do with a key that the record does not have; refusing finds typing errors in tables.
enum class UnknownKeys { kIgnore, kRefuse };

class JsonWriter {
 public:
  explicit JsonWriter(JsonStyle style, std::size_t expected_size = 0);
  ~JsonWriter();

  void BeginObject();
  /// `name` is written as it is, without escapes.
  void Key(std::string_view name);
  void EndObject();
  void BeginArray();
  void EndArray();
  void Bool(bool value);
  void Int(std::int64_t value);
  /// Written as the shortest text that reads back as the same single-precision number.
  void Float(float value);
  void String(std::string_view value);
  std::string Take();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// A value inside a JsonDocument. Accessors throw JsonError for a value of another kind.
class JsonValue {
 public:
  bool IsNull() const;
  bool Bool() const;
  std::int64_t Int(std::int64_t min, std::int64_t max) const;
  float Float() const;
  std::string_view String() const;
  std::size_t ArraySize() const;
  JsonValue Element(std::size_t index) const;
  std::size_t MemberCount() const;
  std::string_view MemberName(std::size_t index) const;
  JsonValue MemberValue(std::size_t index) const;

 private:
  friend class JsonDocument;
  explicit JsonValue(const void* value) : value_(value) {}

  const void* value_;
};

class JsonDocument {
 public:
  /// Throws JsonError when the text is not JSON.
  explicit JsonDocument(std::string text);
  ~JsonDocument();
  JsonValue root() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

namespace json_detail {

using Names = std::vector<std::string_view>;
Names SplitNames(std::string_view list);

template <class Record>
const Names& NamesOf(std::string_view list) {
  static const Names names = SplitNames(list);
  return names;
}

/// The position of `key` in `names`, or `names.size()`. Keys mostly come in order, so `guess` is
/// tried first.
std::size_t FindName(const Names& names, std::string_view key, std::size_t guess);

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
void Write(JsonWriter& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    out.Int(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    out.Float(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.String(value);
  } else if constexpr (kIsVector<T>) {
    out.BeginArray();
    for (const auto& element : value) Write<typename T::value_type>(out, element);
    out.EndArray();
  } else {
    out.BeginObject();
    value.VisitFields([&out](std::string_view list, const auto&... fields) {
      auto name = NamesOf<T>(list).begin();
      ((out.Key(*name++), Write(out, fields)), ...);
    });
    out.EndObject();
  }
}

template <class T>
void Read(JsonValue in, T& value, UnknownKeys unknown);

template <class T>
void ReadList(JsonValue in, std::vector<T>& list, UnknownKeys unknown) {
  const std::size_t count = in.ArraySize();
  list.clear();
  list.reserve(count);
  try {
    while (list.size() < count) {
      T element{};
      Read(in.Element(list.size()), element, unknown);
      list.push_back(std::move(element));
    }
  } catch (const JsonError& error) {
    throw error.AtIndex(list.size());
  }
}

template <class T>
void ReadRecord(JsonValue in, T& record, UnknownKeys unknown) {
  record.VisitFields([&](std::string_view list, auto&... fields) {
    const Names& names = NamesOf<T>(list);
    for (std::size_t member = 0, count = in.MemberCount(); member < count; ++member) {
      const std::string_view key = in.MemberName(member);
      const std::size_t wanted = FindName(names, key, member);
      try {
        std::size_t index = 0;
        const bool known =
            ((index++ == wanted && (Read(in.MemberValue(member), fields, unknown), true)) || ...);
        if (!known && unknown == UnknownKeys::kRefuse) throw JsonError("unknown key");
      } catch (const JsonError& error) {
        throw error.InField(key);
      }
    }
  });
}

template <class T>
void Read(JsonValue in, T& value, UnknownKeys unknown) {
  if (in.IsNull()) return;
  if constexpr (std::is_same_v<T, bool>) {
    value = in.Bool();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    Read(in, number, unknown);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(in.Int(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_same_v<T, float>) {
    value = in.Float();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = in.String();
  } else if constexpr (kIsVector<T>) {
    ReadList(in, value, unknown);
  } else {
    ReadRecord(in, value, unknown);
  }
}

}  // namespace json_detail

/// A good `expected_size` spares a long text from being copied as it grows.
template <class Record>
std::string ToJson(const Record& record, JsonStyle style = JsonStyle::kCompact,
                   std::size_t expected_size = 0) {
  JsonWriter out(style, expected_size);
  json_detail::Write(out, record);
  return out.Take();
}

/// Throws JsonError.
template <class Record>
Record FromJson(JsonValue value, UnknownKeys unknown = UnknownKeys::kIgnore) {
  Record record{};
  json_detail::Read(value, record, unknown);
  return record;
}

/// Throws JsonError.
template <class Record>
Record FromJson(std::string text, UnknownKeys unknown = UnknownKeys::kIgnore) {
  const JsonDocument document(std::move(text));
  return FromJson<Record>(document.root(), unknown);
}

}  // namespace engine
