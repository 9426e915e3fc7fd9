/*
 * Turns sound input into slightly spoilt input, with each choice drawn from the mutator's one
 * random source. Json parses its text, lets an Editor walk from the root down to a value and
 * change it there, then writes the tree back; text that does not parse goes to Bytes. The Editor
 * calls back into the mutator for strings, so JSON inside a string passes through Json again.
 */
#include "fuzz/mutator.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string_view>

namespace fuzz {
namespace {

using namespace std::string_view_literals;
using rapidjson::Value;

// The zero byte needs its sv suffix: read as a plain C string it would be an empty piece.
constexpr std::string_view kPieces[] = {
    "<color=red>",
    "<color=#",
    "<color=#f80>",
    "</color>",
    "<size=",
    "<size=0>",
    "</size>",
    "<size=999>",
    "<b>",
    "</b>",
    "<",
    ">",
    "{0}",
    "{",
    "}",
    "%s%n",
    "\"",
    "\\",
    "-ok-",
    "-Ok",
    "../",
    "\n",
    "\r\t",
    " ",
    "\0"sv,
    "\xff",
    "\xe9\x9c",
    "\xed\xa0\x80",
    "\xf4\x90\x80\x80",
    "\u200b",
    "\ua000",
    "😀",
    "霜岚古堡",
    "，。",
    "（【",
    "word",
    "0",
    "-1",
    "4294967296",
    "1e999",
};

// All are finite, as the JSON writer refuses infinities and NaN. 3e9f is past a 32-bit integer,
// and 1e19f past a signed 64-bit one.
constexpr float kFloats[] = {0, -1, 0.5f, 1e-40f, 99, 1e6f, 3e9f, 1e19f, 3e38f, -3e38f};

/// Makes one change somewhere in a document.
class Editor {
 public:
  Editor(Mutator& mutator, rapidjson::Document& document)
      : mutator_(mutator), memory_(document.GetAllocator()) {}

  /// Each level is drawn on its own, so that a lone field is hit as often as a long list.
  void Edit(Value& value) {
    if (mutator_.OneIn(60)) {
      value = Value(static_cast<rapidjson::Type>(mutator_.Below(rapidjson::kNumberType + 1)));
    } else if (value.IsObject()) {
      EditObject(value);
    } else if (value.IsArray()) {
      EditList(value);
    } else if (value.IsString()) {
      EditString(value);
    } else if (value.IsBool()) {
      value.SetBool(!value.GetBool());
    } else if (value.IsDouble() || mutator_.OneIn(20)) {
      value.SetDouble(mutator_.AnyOf(kFloats));
    } else if (value.IsInt() && mutator_.OneIn(4)) {
      // Moves the value by -2 to 2. The sum is taken in 64 bits, so a value at the edge of int
      // steps over it without overflow.
      value.SetInt64(value.GetInt64() + mutator_.Below(5) - 2);
    } else {
      value.SetInt64(mutator_.Number());
    }
  }

 private:
  void EditObject(Value& object) {
    if (object.ObjectEmpty()) return;
    // With one list among ten fields, one draw finds it in 10% of cases, and two draws in 19%.
    auto member = AnyMember(object);
    // A second draw favours the members that have more inside.
    if (!member->value.IsArray() && !member->value.IsObject()) member = AnyMember(object);
    if (mutator_.OneIn(30)) {
      object.EraseMember(member);
    } else {
      Edit(member->value);
    }
  }

  Value::MemberIterator AnyMember(Value& object) {
    return object.MemberBegin() + mutator_.Below(object.MemberCount());
  }

  void EditList(Value& list) {
    if (list.Empty()) {
      for (int i = mutator_.Below(4); i >= 0; --i) list.PushBack(mutator_.Number(), memory_);
      return;
    }
    const int index = mutator_.Below(list.Size());
    switch (mutator_.Below(14)) {
      case 0:
        list.Erase(list.Begin() + index);
        return;
      case 1:
        list.Erase(list.Begin() + index, list.End());
        return;
      case 2:
        for (int i = mutator_.Below(12); i >= 0; --i) {
          // PushBack empties the value it is given, so each round makes a new copy; passing the
          // element itself would leave null in its place.
          list.PushBack(Value(list[index], memory_), memory_);
        }
        return;
      case 3:
        list[index].Swap(list[0]);
        return;
      default:
        Edit(list[index]);
    }
  }

  void EditString(Value& value) {
    std::string text(value.GetString(), value.GetStringLength());
    text = text.starts_with('{') ? mutator_.Json(std::move(text)) : mutator_.Text();
    // Given the allocator, the document copies the text, which is gone when this method returns.
    value.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), memory_);
  }

  Mutator& mutator_;
  rapidjson::Document::AllocatorType& memory_;
};

}  // namespace

std::string Mutator::Json(std::string json) {
  rapidjson::Document document;
  if (OneIn(16) || document.Parse(json.data(), json.size()).HasParseError()) {
    return Bytes(std::move(json));
  }
  Editor editor(*this, document);
  // One edit in half the cases, two in a quarter, and so on.
  do {
    editor.Edit(document);
  } while (OneIn(2));
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  document.Accept(writer);
  return {text.GetString(), text.GetSize()};
}

std::string Mutator::Bytes(std::string bytes) {
  constexpr int kLongestRun = 64;
  constexpr int kDeepNesting = 20'000;
  do {
    const std::size_t at = Below(bytes.size());
    const std::size_t length = 1 + Below(kLongestRun);
    const int kind = Below(16);
    // An empty text has no byte to flip, so it gets a piece inserted instead.
    if (kind < 6 && !bytes.empty()) {
      bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
    } else if (kind < 9) {
      bytes.insert(at, AnyOf(kPieces));
    } else if (kind < 12) {
      bytes.erase(at, length);
    } else if (kind < 14) {
      bytes.insert(at, bytes.substr(at, length));
    } else if (kind < 15) {
      bytes.resize(at);
    } else {
      bytes.insert(at, kDeepNesting, '[');
    }
  } while (OneIn(2));
  return bytes;
}

std::string Mutator::Text() {
  std::string text;
  for (int i = Below(OneIn(8) ? 300 : 12); i > 0; --i) text += AnyOf(kPieces);
  return text;
}

std::int64_t Mutator::Number() {
  constexpr int kBounds[] = {3, 8, 50, 250, 1000};
  // A bound of 3 gives -1, 0 or 1.
  if (!OneIn(3)) return Below(AnyOf(kBounds)) - 1;
  constexpr int kBits[] = {7, 8, 15, 16, 31, 31, 32, 63};
  // 7 bits give 127, or -128 on the next line. The shift is unsigned because the 63-bit case sets
  // the top bit before one is taken off.
  const auto highest = static_cast<std::int64_t>((std::uint64_t{1} << AnyOf(kBits)) - 1);
  return OneIn(3) ? -highest - 1 : highest;
}

}  // namespace fuzz
