/*
 * Checks the command line from both sides. The tests of refusals, help and version start the built
 * program and judge it by exit status, output streams and whether a data folder appeared; those of
 * the default folder and of good arguments call the parser directly and compare values. The
 * process tests name a data folder inside a temporary one, so its absence afterwards shows that
 * the save was not touched.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "TempFolder.h"
#include "app/CommandLine.h"

namespace {

// The message is matched as a part of the error output, so the wording around it may change, but
// the part given here must stay.
struct Refusal {
    std::vector<std::string> args;
    std::string message;  // a part of what standard error must say
};

// Every refusal happens before the save is touched, so no data folder may appear.
TEST(CommandLine, BadArgumentsExitTwoWithAMessageAndTouchNothing) {
    TempFolder dir;
    dir.Write("script.txt", "quit\n");
    // Several cases sit right at a limit: 4294967296 is one more than a 32-bit seed can hold, and
    // 0 seconds is refused along with negative lengths. Others, such as 12x and 720x1280x3, begin
    // with a valid value, so a parser that stops at the first odd character would wrongly accept
    // them.
    const std::vector<Refusal> cases{
        {{"--bogus"}, "--bogus"},
        {{"leftover"}, "leftover"},
        {{"--seed", "abc"}, "--seed: 'abc' is not a whole number"},
        {{"--seed", "-1"}, "--seed: '-1'"},
        {{"--seed", "4294967296"}, "--seed: '4294967296'"},
        {{"--seed", "12x"}, "--seed: '12x'"},
        {{"--seconds", "-1"}, "--seconds: must be more than 0"},
        {{"--seconds", "0"}, "--seconds: must be more than 0"},
        {{"--seconds", "two"}, "--seconds: 'two' is not a number"},
        {{"--seconds", "inf"}, "--seconds: 'inf' is not a number"},
        {{"--seconds", "1e300"}, "--seconds: must be at most 86400 (a day of game time), got 1e300"},
        {{"--seconds"}, "--seconds"},
        {{"--script", "missing.txt"}, "--script: cannot read 'missing.txt'"},
        {{"--script", "."}, "--script: cannot read '.': it is a folder"},
        {{"--ads", "sometimes"}, "--ads: 'sometimes' is not one of normal, instant, never, fail, skip"},
        {{"--seed", "1", "--seed", "2"}, "--seed"},
        {{"--window", "720"}, "--window: '720' is not WIDTHxHEIGHT"},
        {{"--window", "720x0"}, "--window: '720x0'"},
        {{"--window", "63x640"}, "--window: '63x640'"},
        {{"--window", "720x1280x3"}, "--window: '720x1280x3'"},
        {{"--window", "-720x1280"}, "--window: '-720x1280'"},
        {{"--report", "report"}, "--report: the report is of an autoplay run; add --autoplay"},
    };
    for (const Refusal& c : cases) {
        // The data folder is named in each run, so a game that started despite the bad argument
        // would create it where the check after the loop looks.
        std::vector<std::string> args{"--headless", "--data-dir", "data"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameResult run = GameProcess::Run(args, dir.path());
        const std::string shown = c.args.front();
        EXPECT_EQ(run.status, 2) << shown << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << "\n" << run.err;
        // The game writes its seed when a run begins, so this line in the output means the refusal
        // came too late.
        EXPECT_EQ(run.err.find("Seed:"), std::string::npos) << shown << ": ran before refusing";
    }
    // One check after the loop covers all the cases, as they share the folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
}

TEST(CommandLine, HelpListsEveryOptionAndTheDefaultRunLength) {
    TempFolder dir;
    const GameResult run = GameProcess::Run({"--help"}, dir.path());
    EXPECT_EQ(run.status, 0);
    // A new option has to be added to this list by hand; the test does not learn of it from the
    // parser.
    for (const char* option : {"--headless", "--data-dir", "--seed", "--seconds", "--script", "--dump-state",
                               "--log", "--autoplay", "--screenshot", "--window", "--ads", "--report",
                               "--clock", "--version", "--no-pacing", "--help"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
    EXPECT_NE(run.out.find("60 s of game time"), std::string::npos);
    // Help that was asked for is a result, not an error, so it goes to standard output alone.
    EXPECT_TRUE(run.err.empty()) << run.err;
}

// The installed package's check compares the number with the project's; here, that the version
// is printed alone and wins over a run, as help does.
TEST(CommandLine, VersionPrintsTheVersionAndRunsNothing) {
    TempFolder dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, {"--headless", "--data-dir", "data", "--version"}}) {
        const GameResult run = GameProcess::Run(args, dir.path());
        EXPECT_EQ(run.status, 0) << run.err;
        // regex_match needs the whole output to fit, so an extra line before or after the version
        // fails, as does a missing newline at the end.
        EXPECT_TRUE(std::regex_match(run.out, std::regex("courier-city [0-9]+\\.[0-9]+\\.[0-9]+\n")))
            << run.out;
        EXPECT_TRUE(run.err.empty()) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data"));
}

TEST(CommandLine, DefaultDataDirFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<std::filesystem::path> expected;
    };
    // The null pointers stand for variables that are not set. Empty ones must count the same, and
    // with neither a usable XDG folder nor a home there is no default at all, rather than a path
    // built from nothing.
    const std::vector<Case> cases{
        {"/xdg", "/home/u", "/xdg/courier-city"},
        {nullptr, "/home/u", "/home/u/.local/share/courier-city"},
        {"", "/home/u", "/home/u/.local/share/courier-city"},
        {"relative/xdg", "/home/u", "/home/u/.local/share/courier-city"},  // the XDG rules ignore it
        {"/xdg", nullptr, "/xdg/courier-city"},
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandLine::DefaultDataDir(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

TEST(CommandLine, GoodArgumentsFillTheOptions) {
    TempFolder dir;
    // The script must exist, since the parser refuses one it cannot read. The string is kept in a
    // variable because argv holds only a pointer to its characters.
    const std::string script = dir.Write("run.txt", "quit\n").string();
    // The seed is the largest one accepted, and seconds uses the form with an equals sign where
    // the other options put the value in the next argument.
    const std::vector<const char*> argv{
        "courier-city", "--headless",   "--data-dir",   "save",     "--seed",   "4294967295", "--seconds=0.5",
        "--script",     script.c_str(), "--dump-state", "out.json", "--window", "720x1280",   "--no-pacing"};
    const CommandLineResult parsed = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(parsed.options.has_value()) << parsed.err;
    const GameOptions& o = *parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "save");
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.seconds, 0.5);
    EXPECT_EQ(o.script, script);
    EXPECT_EQ(o.dumpState, "out.json");
    // An option that was not given stays empty, so the game can tell it from one given a value.
    EXPECT_FALSE(o.logFile.has_value());
    EXPECT_EQ(o.window, (WindowSize{720, 1280}));
    EXPECT_TRUE(o.noPacing);
    const std::vector<const char*> plain{"courier-city", "--headless"};
    // The count 2 must match the entries of plain, as the parser gets a bare pointer.
    EXPECT_FALSE(CommandLine::Parse(2, plain.data()).options->noPacing) << "paced unless asked";
}

}  // namespace
