/*
 * Checks the parser of automation scripts on text held in memory, without running any command. One
 * table pairs good lines with the command they must give, another pairs bad lines with part of the
 * error. The remaining tests cover very long lines, the longest duration, and line numbers across
 * comments and Windows line ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutomationScript.h"

namespace {

// What a single line must parse into. Number arguments go to `numbers` in the order written and a
// name or path goes to `text`. A goto-object line with a timeout fills both.
struct GoodLine {
    std::string line;
    ScriptVerb verb;
    std::vector<double> numbers;
    std::string text;
};

TEST(AutomationScript, ReadsEveryCommandOfTheGrammar) {
    // An optional timeout that is left out gives a shorter list, not a default value: `goto 1 2
    // 10` yields three numbers and `goto -12.5 3e1` two. The last two lines show that tabs, spaces
    // and a carriage return around words are dropped, and that # ends the line even right after a
    // word.
    const std::vector<GoodLine> cases{
        {"wait 1.5", ScriptVerb::Wait, {1.5}, ""},
        {"wait 0", ScriptVerb::Wait, {0.0}, ""},
        {"stick -1 1 0.25", ScriptVerb::Stick, {-1.0, 1.0, 0.25}, ""},
        {"hold 2", ScriptVerb::Hold, {2.0}, ""},
        {"press UpgradeButtonClick", ScriptVerb::Press, {}, "UpgradeButtonClick"},
        {"goto -12.5 3e1", ScriptVerb::Goto, {-12.5, 30.0}, ""},
        {"goto 1 2 10", ScriptVerb::Goto, {1.0, 2.0, 10.0}, ""},
        {"goto-object Restaurant1", ScriptVerb::GotoObject, {}, "Restaurant1"},
        {"goto-object Restaurant1 4", ScriptVerb::GotoObject, {4.0}, "Restaurant1"},
        {"dump out/a.json", ScriptVerb::Dump, {}, "out/a.json"},
        {"screenshot shot.png", ScriptVerb::Screenshot, {}, "shot.png"},
        {"pause", ScriptVerb::Pause, {}, ""},
        {"resume", ScriptVerb::Resume, {}, ""},
        {"quit", ScriptVerb::Quit, {}, ""},
        {"\t wait   2 \r", ScriptVerb::Wait, {2.0}, ""},
        {"wait 2# no space before the comment", ScriptVerb::Wait, {2.0}, ""},
    };
    for (const GoodLine& c : cases) {
        std::string error;
        const auto script = AutomationScript::Parse(c.line, "t.txt", &error);
        // These two checks stop the test on failure, because the lines below read the script and
        // its first command.
        ASSERT_TRUE(script.has_value()) << c.line << ": " << error;
        ASSERT_EQ(script->commands().size(), 1u) << c.line;
        const ScriptCommand& command = script->commands().front();
        EXPECT_EQ(command.verb, c.verb) << c.line;
        EXPECT_EQ(command.numbers, c.numbers) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
    }
}

TEST(AutomationScript, NamesTheFileAndLineOfTheFirstBadLine) {
    // `message` need only be a part of the error, so some cases give just its beginning.
    struct BadLine {
        std::string line;
        std::string message;
    };
    // Covers each way a line can fail: an unknown verb, with case counting, a wrong number of
    // arguments, text that is no finite number, and values out of range.
    const std::vector<BadLine> cases{
        {"jump 3", "unknown command 'jump'"},
        {"Wait 1", "unknown command 'Wait'"},
        {"wait", "'wait' takes S, got 0 arguments"},
        {"wait 1 2", "'wait' takes S, got 2 arguments"},
        {"wait -1", "'wait': S must be 0 or more, got -1"},
        {"wait 1s", "'wait': S must be a number, got '1s'"},
        {"wait nan", "'wait': S must be a number, got 'nan'"},
        {"wait inf", "'wait': S must be a number, got 'inf'"},
        {"wait 1e999", "'wait': S must be a number"},
        {"stick 1.5 0 1", "'stick': H must be from -1 to 1, got 1.5"},
        {"stick 0 -1.01 1", "'stick': V must be from -1 to 1, got -1.01"},
        {"stick 0 0 -2", "'stick': S must be 0 or more"},
        {"stick 0 0", "'stick' takes H V S, got 2 arguments"},
        {"hold x", "'hold': S must be a number"},
        {"press", "'press' takes NAME, got 0 arguments"},
        {"press A B", "'press' takes NAME, got 2 arguments"},
        {"goto 1", "'goto' takes X Z [TIMEOUT], got 1 argument"},
        {"goto 1 2 3 4", "'goto' takes X Z [TIMEOUT], got 4 arguments"},
        {"goto 1 2 -3", "'goto': TIMEOUT must be 0 or more"},
        {"goto a 2", "'goto': X must be a number, got 'a'"},
        {"goto-object Shop -1", "'goto-object': TIMEOUT must be 0 or more"},
        {"dump", "'dump' takes FILE, got 0 arguments"},
        {"screenshot a b", "'screenshot' takes FILE, got 2 arguments"},
        {"quit now", "'quit' takes no arguments"},
        {"pause 1", "'pause' takes no arguments"},
        // Durations past a day of game time would keep a run going for good.
        {"wait 1e300", "'wait': S must be at most 86400 (a day of game time), got 1e300"},
        {"wait 86400.5", "'wait': S must be at most 86400"},
        {"stick 0 1 1e300", "'stick': S must be at most 86400"},
        {"hold 1e300", "'hold': S must be at most 86400"},
        {"goto 0 0 1e300", "'goto': TIMEOUT must be at most 86400"},
        {"goto-object Shop 1e6", "'goto-object': TIMEOUT must be at most 86400"},
        // Outside text comes back quoted and escaped, never raw into the terminal.
        {"\x1b[2Jwipe", "unknown command '\\x1b[2Jwipe'"},
        {"goto \x1b]0;x\x07 1", "'goto': X must be a number, got '\\x1b]0;x\\x07'"},
    };
    // The good `quit` after the bad line must not rescue the script: one bad line means no script
    // at all.
    for (const BadLine& c : cases) {
        // Good lines, a comment and a blank line before the bad one, which must be line 4.
        const std::string text = "wait 1\n# a comment\n\n" + c.line + "\nquit\n";
        std::string error;
        EXPECT_FALSE(AutomationScript::Parse(text, "run.txt", &error).has_value()) << c.line;
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix.
        EXPECT_EQ(error.rfind("run.txt line 4: ", 0), 0u) << c.line << " -> " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
    }
}

// A word of several megabytes must be cut in the message, which gives its start and its full size
// instead.
TEST(AutomationScript, AHugeBadLineGivesAShortMessage) {
    const std::string text = "wait 1\njump" + std::string(8 * 1024 * 1024, 'x') + "\n";
    std::string error;
    EXPECT_FALSE(AutomationScript::Parse(text, "big.txt", &error).has_value());
    // A failure here prints only the first 80 characters, so that an uncut message would not flood
    // the test log.
    EXPECT_EQ(error.rfind("big.txt line 2: unknown command 'jumpxx", 0), 0u) << error.substr(0, 80);
    EXPECT_LT(error.size(), 300u);
    // The size counts the whole word: 4 bytes of `jump` and 8 x 1024 x 1024 = 8388608 of `x` make
    // 8388612.
    EXPECT_NE(error.find("(8388612 bytes)"), std::string::npos) << error;
}

// The limit itself is allowed: 24 x 60 x 60 = 86400 passes for wait, hold and a goto timeout,
// while 86400.5 is among the bad lines above.
TEST(AutomationScript, ADayOfGameTimeIsTheLongestDuration) {
    std::string error;
    const auto script =
        AutomationScript::Parse("wait 86400\nhold 86400\ngoto 1 2 86400\n", "day.txt", &error);
    ASSERT_TRUE(script.has_value()) << error;
    EXPECT_EQ(script->commands().size(), 3u);
}

TEST(AutomationScript, KeepsLineNumbersAcrossCommentsBlankLinesAndCrLf) {
    // Seven lines: a comment, a blank, `wait`, one of spaces only, `dump`, a commented-out `quit`,
    // and a real `quit` without a line end. Only the third, fifth and seventh give commands.
    const std::string text = "# set-up\r\n\r\nwait 1 # settle\r\n   \r\ndump a.json\r\n#quit\r\nquit";
    std::string error;
    const auto script = AutomationScript::Parse(text, "run.txt", &error);
    ASSERT_TRUE(script.has_value()) << error;
    std::vector<int> lines;
    for (const ScriptCommand& command : script->commands()) {
        lines.push_back(command.line);
    }
    // Each command keeps its line in the file, not its place among the commands, which would give
    // 1, 2, 3.
    EXPECT_EQ(lines, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(script->commands()[1].text, "a.json");  // no trailing carriage return in the name
    // A script of comments and blanks is valid and simply has no commands.
    EXPECT_TRUE(AutomationScript::Parse("# nothing\n\n", "empty.txt", &error)->commands().empty());
}

}  // namespace
