/*
 * Checks the JSON reader and writer on two small structs, and the number conversions beside them.
 * Outer nests Inner, so one round trip covers text, lists, flags and wide integers, and ErrorOf
 * turns a refused text into its message for comparison.
 */
#include "engine/json.h"

#include <gtest/gtest.h>

#include "engine/numeric.h"

namespace engine {
namespace {

struct Inner {
  std::uint8_t Small = 7;
  float Rate = 0;
  JSON_FIELDS(Small, Rate)
};

struct Outer {
  std::string Name;
  std::vector<Inner> List;
  std::vector<bool> Flags;
  std::int64_t Big = 0;
  // The order here is the order of the written keys.
  JSON_FIELDS(Name, List, Flags, Big)
};

// Returns an empty string when the text is accepted. Only JsonError is caught, so another
// exception fails the test.
std::string ErrorOf(const std::string& text, UnknownKeys unknown = UnknownKeys::kIgnore) {
  try {
    FromJson<Outer>(text, unknown);
  } catch (const JsonError& error) {
    return error.what();
  }
  return {};
}

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
  const Outer outer{"庄\"园\\\n\t", {{1, 0.1f}}, {true, false}, -5'000'000'000};
  const std::string text = ToJson(outer);
  EXPECT_EQ(text, R"({"Name":"庄\"园\\\n\u0009","List":[{"Small":1,"Rate":0.1}],)"
                  R"("Flags":[true,false],"Big":-5000000000})");
  EXPECT_EQ(ToJson(FromJson<Outer>(ToJson(outer, JsonStyle::kPretty))), text);
}

TEST(Json, MissingKeysKeepDefaultsInAnyOrder) {
  // The absent Small keeps its 7 within a list element too, and a null Name is accepted without an
  // error.
  const auto outer = FromJson<Outer>(R"({"Big":2,"Other":[1],"Name":null,"List":[{"Rate":3}]})");
  EXPECT_EQ(outer.Big, 2);
  ASSERT_EQ(outer.List.size(), 1u);
  EXPECT_EQ(outer.List[0].Small, 7);
  EXPECT_EQ(outer.List[0].Rate, 3);
}

TEST(Json, ErrorsNameThePlace) {
  EXPECT_EQ(ErrorOf(R"({"List":[{},{"Small":256}]})"), "List[1].Small: out of range");
  EXPECT_EQ(ErrorOf(R"({"Name":3})"), "Name: expected a text");
  EXPECT_EQ(ErrorOf(R"({"Nome":""})", UnknownKeys::kRefuse), "Nome: unknown key");
  // A million open brackets must end in a JsonError, not in a crash.
  EXPECT_NE(ErrorOf(std::string(1'000'000, '[')), "");
}

TEST(Numeric, ConversionsAreDefinedEverywhere) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(CeilToInt(-1.5f), -1);
  EXPECT_EQ(Truncate(NAN), 0);
  EXPECT_EQ(Truncate(1e20f), std::numeric_limits<int>::max());
  // Wrap counts modulo 256, while Saturate stops at the nearest limit.
  EXPECT_EQ(Wrap<std::uint8_t>(-1), 255);
  EXPECT_EQ(Saturate<std::uint8_t>(300), 255);
}

}  // namespace
}  // namespace engine
