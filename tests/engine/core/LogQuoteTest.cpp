/*
 * Feeds Log::Quote raw bytes and compares the result exactly. Printable, well-formed UTF-8 passes
 * through, while control characters, quotes, backslashes and malformed bytes come out as visible
 * escapes. Text over the limit is cut and followed by its full byte length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

TEST(LogQuote, EscapesEverythingThatCouldMoveTheTerminalOrForgeALine) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    // The NUL case passes its length, since a plain literal would end at the NUL. "31m" is a
    // literal of its own because the hex escape before it would otherwise take in its digits.
    const std::vector<Case> cases{
        {"HotDogStand", "'HotDogStand'"},
        {"", "''"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x95", "'caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x95'"},
        {"a\nb\r\tc", "'a\\nb\\r\\tc'"},
        {"\x1b[2J\x1b]0;title\x07", "'\\x1b[2J\\x1b]0;title\\x07'"},
        {std::string("nul\0byte", 8), "'nul\\x00byte'"},
        {"\x7f", "'\\x7f'"},
        {"it's a\\b", "'it\\'s a\\\\b'"},
        {"\xc2\x9b"
         "31m",
         "'\\xc2\\x9b31m'"},                    // C1 control sequence introducer
        {"\xff\xfe", "'\\xff\\xfe'"},           // not UTF-8 at all
        {"\xc3", "'\\xc3'"},                    // a sequence cut short
        {"\xc0\xaf", "'\\xc0\\xaf'"},           // an overlong '/'
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},  // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Log::Quote(c.text), c.quoted) << c.quoted;
    }
}

TEST(LogQuote, CutsLongTextAndSaysHowLongItWas) {
    const std::string huge(50 * 1024 * 1024, 'x');
    const std::string quoted = Log::Quote(huge);
    EXPECT_EQ(quoted, "'" + std::string(Log::kQuotedLimit, 'x') + "'... (52428800 bytes)");

    // The limit counts characters, so a cut never splits one, and escapes count as one each.
    std::string wide;
    // One character over the limit: the 402 bytes expected below are 201 two-byte characters,
    // which ties this test to a limit of 200.
    for (std::size_t i = 0; i < Log::kQuotedLimit + 1; ++i) wide += "\xc3\xa9";
    std::string expected = "'";
    for (std::size_t i = 0; i < Log::kQuotedLimit; ++i) expected += "\xc3\xa9";
    EXPECT_EQ(Log::Quote(wide), expected + "'... (402 bytes)");
    // Text exactly at the limit gets no suffix; each newline becomes two characters, and the
    // quotes add the other two.
    EXPECT_EQ(Log::Quote(std::string(Log::kQuotedLimit, '\n')).size(), 2 + 2 * Log::kQuotedLimit);
}

}  // namespace
