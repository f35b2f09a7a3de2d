/*
 * Feeds ReadEarlierFile whole settings files as text and compares two results: the values it
 * carried over and the names of what it left out. A table holds the files with both expected
 * results and one loop runs them, so a new input needs just another row. Reading goes pair by
 * pair: a pair that cannot be read is named, and reading picks up again at the next one. Text that
 * does not begin as an object raises ContentError instead.
 */
#include "host/prefs/EarlierPrefs.h"

#include "host/core/Faults.h"

#include <gmock/gmock.h>

#include <limits>

namespace Zembra {
namespace {

using namespace std::string_literals;
using Prefs::EarlierFile;
using Prefs::ReadEarlierFile;
using Prefs::Values;
using ::testing::ElementsAreArray;

// A whole number too large for an int is held here rather than wrapped, as the 30 digits of "huge"
// show.
constexpr int largestInt = std::numeric_limits<int>::max();
// Numbers with a fraction or an exponent become floats and are held at this bound or its negative;
// 1e-400 becomes 0.
constexpr float largestFloat = std::numeric_limits<float>::max();

// Builds inputs far too long to write out, such as 100,000 nested objects; zero times gives an
// empty string.
std::string Repeated(const std::string& part, std::size_t times) {
    std::string whole;
    for (std::size_t each = 0; each < times; ++each) whole += part;
    return whole;
}

struct Case {
    const char* what;
    // A std::string because a file may contain a NUL byte, where a C string would end.
    std::string file;
    // Compared as a whole, so a pair carried over by mistake fails the row as much as a missing
    // one.
    Values carried;
    // Compared in order and in number; an entry is the quoted key with its reason, or a phrase
    // where there is no key to give.
    std::vector<std::string> named;
};

// When a key comes twice the greater value stays, whichever came first: 1 over 0, "ab" over "a",
// "y" over "x". A number that ends right at the cut is dropped, since 23 may have been the start
// of 230, but a blank after it proves it whole; a word such as true is whole once spelt out. The
// nested rows go 100,000 levels deep, where a reader that calls itself for each level could
// exhaust the stack. Literals with a NUL inside need the s suffix to keep what follows it.
const Case cases[] = {
    {"odd values that an earlier build could write",
     R"({"yes": true, "no": false, "none": null, "list": [1], "object": {"a": 1}, "count": 2, "whole": 2.0,)"
     R"( "huge": 123456789012345678901234567890, "low": -1e300, "taken": "1",)"
     R"( "twice": 1, "twice": 0, "longer": "ab", "longer": "a", "later": "x", "later": "y",)"
     R"( "nul\u0000key": "a\u0000b", "quote'": "it's", "big": ")" +
         std::string(70'000, 'x') + R"("})",
     {{"yes", 1},
      {"no", 0},
      {"count", 2},
      {"whole", 2.0f},
      {"huge", largestInt},
      {"low", -largestFloat},
      {"taken", "1"s},
      {"twice", 1},
      {"longer", "ab"s},
      {"later", "y"s},
      {"nul\0key"s, "a\0b"s},
      {"quote'", "it's"s}},
     {R"("none" (null))", R"("list" (a list))", R"("object" (an object))", R"("big" (larger than 64 kB))"}},
    {"numbers beyond a double's range are held at the nearest end",
     R"({"before": 1, "huge": 1e400, "low": -1E+400, "tiny": 1e-400, "long": 1)" + std::string(400, '0') +
         R"(.5, "small": 0.)" + std::string(500, '0') + R"(1e100, "after": 2})",
     {{"before", 1},
      {"huge", largestFloat},
      {"low", -largestFloat},
      {"tiny", 0.0f},
      {"long", largestFloat},
      {"small", 0.0f},
      {"after", 2}},
     {}},
    {"bytes that are no UTF-8 are kept as they are",
     "{\"name\": \"Zo\xff\xfe\", \"\xc3\": 1, \"after\": 2}",
     {{"name", "Zo\xff\xfe"s}, {"\xc3", 1}, {"after", 2}},
     {}},
    {"escapes are decoded",
     R"({"e": "\u00e9\ud83d\ude00\n\"\\\/\t\b\f\r"})",
     {{"e", "\xc3\xa9\xf0\x9f\x98\x80\n\"\\/\t\b\f\r"s}},
     {}},
    {"deeply nested values are passed over",
     R"({"before": 1, "deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "deeper": )" +
         Repeated(R"({"a": )", 100'000) + "1" + std::string(100'000, '}') + R"(, "after": 2})",
     {{"before", 1}, {"after", 2}},
     {R"("deep" (a list))", R"("deeper" (an object))"}},
    {"a list that never closes costs what follows it",
     R"({"before": 1, "deep": )" + std::string(100'000, '['),
     {{"before", 1}},
     {R"("deep" (a list))", "the end of the file (cut short)"}},
    {"brackets within texts within a list are no brackets",
     R"({"list": [1, "]", {"x": "}\""}], "after": 2})",
     {{"after", 2}},
     {R"("list" (a list))"}},
    {"cut within a text", R"({"a": 1, "b": "tw)", {{"a", 1}}, {R"("b" (cut short))"}},
    {"cut after a number, which may have gone on", R"({"a": 1, "b": 23)", {{"a", 1}}, {R"("b" (cut short))"}},
    {"cut after a blank", "{\"a\": 1, \"b\": 23\n", {{"a", 1}, {"b", 23}}, {"the end of the file (cut short)"}},
    {"cut within a key", R"({"a": 1, "b)", {{"a", 1}}, {"the end of the file (cut short)"}},
    {"cut after a colon", R"({"a": 1, "b": )", {{"a", 1}}, {R"("b" (cut short))"}},
    {"cut within a word", R"({"a": 1, "b": tr)", {{"a", 1}}, {R"("b" (cut short))"}},
    {"cut within an escape", R"({"a": 1, "b": "x\u00)", {{"a", 1}}, {R"("b" (cut short))"}},
    {"cut after a whole word", R"({"a": true)", {{"a", 1}}, {"the end of the file (cut short)"}},
    {"only the brace", "{", {}, {"the end of the file (cut short)"}},
    {"a bad escape or a lone surrogate costs its pair",
     R"({"a": "\q", "b": "\ud800", "c": "\udc00x", "d": "\ud800\u0041", "e": 1})",
     {{"e", 1}},
     {R"("a" (cannot be read))", R"("b" (cannot be read))", R"("c" (cannot be read))", R"("d" (cannot be read))"}},
    {"a text broken by a line's end costs its pair",
     "{\"a\": \"open\n  \"b\": 1,\n  \"c\": \"x\"\n}",
     {{"b", 1}, {"c", "x"s}},
     {R"("a" (cannot be read))"}},
    {"what is no value costs its pair",
     R"({"a": yes, "b": 01, "c": 1., "d": -, "e": 1 2, "f": , "g": ], "h": 1e, "i": nul, "j": 3})",
     {{"j", 3}},
     {R"("a" (cannot be read))", R"("b" (cannot be read))", R"("c" (cannot be read))", R"("d" (cannot be read))",
      R"("e" (cannot be read))", R"("f" (cannot be read))", R"("g" (cannot be read))", R"("h" (cannot be read))",
      R"("i" (cannot be read))"}},
    {"a key that cannot be read costs its pair",
     R"({a: 1, "b" 2, "c\q": 3, "d": 4})",
     {{"d", 4}},
     {"a setting whose name cannot be read", R"("b" (cannot be read))", "a setting whose name cannot be read"}},
    {"a comma too many or too few costs nothing",
     R"({, "a": 1,, "b": 2 "c": "x" "d": 3,})",
     {{"a", 1}, {"b", 2}, {"c", "x"s}, {"d", 3}},
     {}},
    {"what follows the object is named", R"({"a": 1} {"b": 2})", {{"a", 1}}, {"what follows the settings"}},
    // Found by the fuzzer: what a valid file's parser would refuse, or took for its end, is read as it stands.
    {"a tab within a key or a text is kept", "{\"ne\tw\": \"a\tb\"}", {{"ne\tw", "a\tb"s}}, {}},
    {"a NUL byte after the object is no end of the file",
     "{\"a\": 1}\0{\"b\": 2}"s,
     {{"a", 1}},
     {"what follows the settings"}},
    {"a byte order mark is passed over", "\xEF\xBB\xBF {\"a\": 1}", {{"a", 1}}, {}},
    {"a key too large is named, shortened",
     R"({")" + std::string(70'000, 'k') + R"(": 1, "after": 2})",
     {{"after", 2}},
     {"\"" + std::string(40, 'k') + "...\" (larger than 64 kB)"}},
    {"past twenty names the rest are counted",
     "{" + Repeated("x, ", 25) + R"("after": 1})",
     {{"after", 1}},
     [] {
         // The 25 stray x entries give 20 names and one closing line for the other 5, so 21
         // entries in all.
         std::vector<std::string> named(20, "a setting whose name cannot be read");
         named.push_back("and 5 more");
         return named;
     }()},
};

TEST(EarlierPrefs, EachPairThatCanBeReadIsCarriedAndTheRestNamed) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const EarlierFile read = ReadEarlierFile(each.file);
        EXPECT_EQ(read.values, each.carried);
        EXPECT_THAT(read.leftOut, ElementsAreArray(each.named));
    }
}

TEST(EarlierPrefs, AFileThatIsNoObjectIsRefused) {
    // A lone opening brace is accepted in the table above, but here no brace comes first: the last
    // two begin with a stray byte and with two of the three bytes of a byte order mark.
    for (const std::string& file : {""s, " \n"s, "[1]"s, R"("a")"s, "1"s, "null"s, "\xff{"s, "\xEF\xBB"s}) {
        EXPECT_THROW(ReadEarlierFile(file), ContentError) << file;
    }
}

} // namespace
} // namespace Zembra
