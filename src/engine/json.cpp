/*
 * Writes JSON through a small state machine and reads it through checked views of a RapidJSON
 * document. The writer collects text in a buffer that is emptied into a string as containers
 * close, and `Take` hands that string over. The reader parses a text in place, so values and the
 * strings they return are valid only while their `JsonDocument` lives. Errors start at the bad
 * value and gain their place step by step as they pass outwards through records and lists. The
 * name helpers at the end match keys to the fields of a record.
 */
#include "engine/json.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

const rapidjson::Value& Unwrap(const void* value) {
  return *static_cast<const rapidjson::Value*>(value);
}

void Require(bool condition, const char* reason) {
  if (!condition) throw JsonError(reason);
}

/// A full save is a million small appends, which are much cheaper in a small buffer than on a
/// string.
class Output {
 public:
  void Append(char c) { buffer_.Put(c); }
  // `Push` makes room for exactly this many bytes and returns where they start, so the copy must
  // fill all of them.
  void Append(std::string_view text) { std::ranges::copy(text, buffer_.Push(text.size())); }
  void AppendBlanks(std::size_t count) { std::fill_n(buffer_.Push(count), count, ' '); }
  void Reserve(std::size_t size) { text_.reserve(size); }
  // The size is a threshold and not a cap: between two calls the buffer may grow beyond it.
  void FlushIfFull() {
    if (buffer_.GetSize() >= kBufferSize) Flush();
  }
  std::string Take() {
    Flush();
    return std::move(text_);
  }

 private:
  static constexpr std::size_t kBufferSize = 32768;

  void Flush() {
    text_.append(buffer_.GetString(), buffer_.GetSize());
    buffer_.Clear();
  }

  std::string text_;
  rapidjson::StringBuffer buffer_;
};

void AppendQuoted(Output& out, std::string_view text) {
  out.Append('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out.Append('\\');
      out.Append(c);
    } else if (c == '\n') {
      out.Append("\\n");
    } else if (static_cast<unsigned char>(c) < ' ') {
      out.Append(fmt::format("\\u{:04x}", static_cast<int>(c)));
    } else {
      // The cast in the test above keeps UTF-8 bytes from 0x80 up from counting as negative where
      // char is signed; they arrive here and are copied unchanged.
      out.Append(c);
    }
  }
  out.Append('"');
}

}  // namespace

// Reason and place are also kept apart, because the joined message could not be extended at the
// front of the place.
JsonError::JsonError(const std::string& reason, const std::string& place)
    : std::runtime_error(place.empty() ? reason : place + ": " + reason),
      reason_(reason),
      place_(place) {}

JsonError JsonError::InField(std::string_view name) const { return Inside(std::string(name)); }

JsonError JsonError::AtIndex(std::size_t index) const { return Inside(fmt::format("[{}]", index)); }

// Puts `outer` before the known place, with a dot unless an index follows. An error at "Str"
// becomes "[3].Str" through `AtIndex(3)`, then "allRoles[3].Str" through `InField("allRoles")`.
JsonError JsonError::Inside(std::string outer) const {
  if (!place_.empty() && place_.front() != '[') outer += '.';
  return JsonError(reason_, outer + place_);
}

// One `empty` flag serves all depths: opening sets it, and closing clears it, since the container
// around now holds at least the closed one. In {"a":[],"b":1} the list closes while still empty,
// yet the key "b" finds the flag cleared and gets its comma.
struct JsonWriter::Impl {
  static constexpr std::size_t kIndent = 4;

  void BreakLine() {
    if (!pretty) return;
    out.Append('\n');
    out.AppendBlanks(depth * kIndent);
  }

  /// Writes what separates the next key or value from what came before.
  void Separate() {
    // A value right after its key, or at the top level, needs no separator. The exchange clears
    // the key flag, so the next item is separated again.
    if (std::exchange(after_key, false) || depth == 0) return;
    if (!std::exchange(empty, false)) out.Append(',');
    BreakLine();
  }

  void Open(char bracket) {
    Separate();
    out.Append(bracket);
    ++depth;
    empty = true;
  }

  // Must match an earlier `Open`, as `depth` is unsigned and isn't checked. The depth drops before
  // the line break, so that the bracket aligns with the line that opened it; an empty container
  // stays on one line as [] or {}.
  void Close(char bracket) {
    out.FlushIfFull();
    --depth;
    if (!std::exchange(empty, false)) BreakLine();
    out.Append(bracket);
  }

  template <class Number>
  void WriteNumber(Number value) {
    Separate();
    // Enough for the longest 64-bit integer, 20 characters with its sign, and for the shortest
    // form of any float.
    char digits[32];
    out.Append({digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
  }

  bool pretty = false;
  Output out;
  std::size_t depth = 0;
  bool empty = true;
  bool after_key = false;
};

JsonWriter::JsonWriter(JsonStyle style, std::size_t expected_size)
    : impl_(std::make_unique<Impl>()) {
  impl_->out.Reserve(expected_size);
  impl_->pretty = style == JsonStyle::kPretty;
}

JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() { impl_->Open('{'); }
void JsonWriter::EndObject() { impl_->Close('}'); }
void JsonWriter::BeginArray() { impl_->Open('['); }
void JsonWriter::EndArray() { impl_->Close(']'); }

void JsonWriter::Key(std::string_view name) {
  // A key is the name of a field, so it has nothing to escape.
  impl_->Separate();
  impl_->out.Append('"');
  impl_->out.Append(name);
  impl_->out.Append(impl_->pretty ? std::string_view("\": ") : std::string_view("\":"));
  // Makes the next `Separate` skip the comma and line break, so the value stays beside its key.
  impl_->after_key = true;
}

void JsonWriter::Bool(bool value) {
  impl_->Separate();
  impl_->out.Append(value ? "true" : "false");
}

void JsonWriter::Int(std::int64_t value) { impl_->WriteNumber(value); }

// JSON has no text for infinity or NaN, and a file that holds one could not be read back.
void JsonWriter::Float(float value) { impl_->WriteNumber(std::isfinite(value) ? value : 0.0f); }

void JsonWriter::String(std::string_view value) {
  impl_->Separate();
  AppendQuoted(impl_->out, value);
}

std::string JsonWriter::Take() { return impl_->out.Take(); }

bool JsonValue::IsNull() const { return Unwrap(value_).IsNull(); }

bool JsonValue::Bool() const {
  Require(Unwrap(value_).IsBool(), "expected true or false");
  return Unwrap(value_).GetBool();
}

// A number written as 1.0 is refused as not whole. With limits of 0 and 255, 300 passes the first
// check and fails the second.
std::int64_t JsonValue::Int(std::int64_t min, std::int64_t max) const {
  Require(Unwrap(value_).IsInt64(), "expected a whole number");
  const std::int64_t number = Unwrap(value_).GetInt64();
  Require(number >= min && number <= max, "out of range");
  return number;
}

float JsonValue::Float() const {
  Require(Unwrap(value_).IsNumber(), "expected a number");
  // Whole numbers are accepted too. A value such as 1e300 fits a double but not a float, hence the
  // check after narrowing.
  const auto number = static_cast<float>(Unwrap(value_).GetDouble());
  Require(std::isfinite(number), "out of range");
  return number;
}

std::string_view JsonValue::String() const {
  Require(Unwrap(value_).IsString(), "expected a text");
  // The explicit length keeps a text whole even if it contains a zero character.
  return {Unwrap(value_).GetString(), Unwrap(value_).GetStringLength()};
}

std::size_t JsonValue::ArraySize() const {
  Require(Unwrap(value_).IsArray(), "expected a list");
  return Unwrap(value_).Size();
}

// Checks neither kind nor index: `ArraySize` must have succeeded first, and `index` must be below
// it. The member accessors rely on `MemberCount` in the same way.
JsonValue JsonValue::Element(std::size_t index) const {
  return JsonValue(Unwrap(value_).Begin() + index);
}

std::size_t JsonValue::MemberCount() const {
  Require(Unwrap(value_).IsObject(), "expected an object");
  return Unwrap(value_).MemberCount();
}

std::string_view JsonValue::MemberName(std::size_t index) const {
  return JsonValue(&Unwrap(value_).MemberBegin()[static_cast<std::ptrdiff_t>(index)].name).String();
}

JsonValue JsonValue::MemberValue(std::size_t index) const {
  return JsonValue(&Unwrap(value_).MemberBegin()[static_cast<std::ptrdiff_t>(index)].value);
}

struct JsonDocument::Impl {
  /// The document's strings point into this text.
  std::string text;
  // Declared after `text`, so it is destroyed before the text it points into.
  rapidjson::Document document;
};

JsonDocument::JsonDocument(std::string text) : impl_(std::make_unique<Impl>()) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  impl_->text = std::move(text);
  const std::size_t start = impl_->text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  // Parsed without recursion, so that deep nesting in outside data can't overflow the stack.
  rapidjson::Document& document = impl_->document;
  // Parsing in place overwrites the text with the decoded strings and relies on the terminating
  // zero that `std::string` provides. Anything but white space after the root value is an error.
  document.ParseInsitu<rapidjson::kParseIterativeFlag>(impl_->text.data() + start);
  if (document.HasParseError()) {
    throw JsonError(rapidjson::GetParseError_En(document.GetParseError()),
                    fmt::format("byte {}", document.GetErrorOffset()));
  }
}

JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::root() const {
  return JsonValue(static_cast<const rapidjson::Value*>(&impl_->document));
}

namespace json_detail {

// The names are views into `list`, which must outlive them. For "PosX, PosY" the first name ends
// at 4 and the second starts at 6; having no separator after it, it runs to the end and stops the
// loop.
Names SplitNames(std::string_view list) {
  constexpr std::string_view kSeparators = ", ";
  Names names;
  std::size_t start = list.find_first_not_of(kSeparators);
  while (start != std::string_view::npos) {
    const std::size_t end = list.find_first_of(kSeparators, start);
    names.push_back(list.substr(start, end - start));
    start = list.find_first_not_of(kSeparators, end);
  }
  return names;
}

// A wrong guess costs a linear search. The result for an unknown key, `names.size()`, equals no
// field's index, so `ReadRecord` reads nothing for it.
std::size_t FindName(const Names& names, std::string_view key, std::size_t guess) {
  if (guess < names.size() && names[guess] == key) return guess;
  return std::ranges::find(names, key) - names.begin();
}

}  // namespace json_detail
}  // namespace engine
