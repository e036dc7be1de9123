/*
 * Turns argv into GameOptions in two passes. CLI11 first fills RawOptions with the text as typed,
 * while a validator on each option that takes a value refuses bad text; Parse then converts that
 * text with the same parsers and tables the validators used, so the conversions cannot disagree
 * with the checks. Rules that span several options are tested after parsing, because a validator
 * sees one value alone. The result holds either options to run with, text to print with status 0,
 * or an error with the bad-arguments status.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/NumberText.h"
#include "app/SaveFiles.h"
#include "engine/core/Log.h"
#include "platform/FileReplace.h"
#include "platform/WallClock.h"

namespace {

// DefaultDataDir spells the folder name out for itself, so changing this name alters the messages
// and the version line but does not move the saves.
constexpr std::string_view kProgram = "courier-city";
// The error text in SecondsCheck and the help in Declare write this number out by hand, so a new
// bound has to be changed in all of them. AutomationScript::kMaxSeconds holds the same value for
// scripts.
constexpr double kMostSeconds = 86400.0;

// AdsCheck and AdsModeNamed both walk this table, which keeps the accepted names and the converted
// ones the same. The refusal message and the --ads help list the names separately, so a new mode
// must be added there too.
constexpr std::array<std::pair<std::string_view, AdsMode>, 5> kAdsModes{{
    {"normal", AdsMode::Normal},
    {"instant", AdsMode::Instant},
    {"never", AdsMode::Never},
    {"fail", AdsMode::Fail},
    {"skip", AdsMode::Skip},
}};

// Everything as typed; the checks make the conversions after parsing safe, and a given value is
// never empty, so empty means absent.
struct RawOptions {
    bool headless = false;
    std::string dataDir, seed, seconds, script, dumpState, logFile, screenshot, window, ads, reportDir, clock;
    bool autoplay = false;
    bool noPacing = false;
};

std::string Quoted(std::string_view text) {
    return Log::Quote(text);
}

// Like the other checks here, this follows CLI11's convention: an empty string accepts the value,
// anything else is the error text. CLI11 passes the text by mutable reference so that a validator
// may rewrite it; none of these do, so RawOptions keeps what was typed. The empty second argument
// is the description, which would otherwise be added to the option's type in the help.
CLI::Validator SeedCheck() {
    return {[](std::string& text) -> std::string {
                return NumberText::ParseUint32(text)
                           ? ""
                           : Quoted(text) + " is not a whole number from 0 to 4294967295";
            },
            "", "seed"};
}

CLI::Validator SecondsCheck() {
    return {[](std::string& text) -> std::string {
                const std::optional<double> value = NumberText::ParseFinite(text);
                if (!value) {
                    return Quoted(text) + " is not a number";
                }
                // Zero and negative values stop here. Of the rest, 86400 itself is accepted below
                // and 86400.5 is refused.
                if (*value <= 0.0) return "must be more than 0, got " + text;
                // The same bound as a script's waits: a longer run would go on for weeks headless.
                return *value <= kMostSeconds ? ""
                                              : "must be at most 86400 (a day of game time), got " + text;
            },
            "", "seconds"};
}

// Opening is the only sure test of readability (permissions, ACLs, a folder in the way). Only a
// regular file is opened: a FIFO would block the start until someone writes to it.
CLI::Validator ReadableFileCheck() {
    return {[](std::string& text) -> std::string {
                std::error_code ec;
                // A folder would also fail the regular-file test below; it is tested first only to
                // get the clearer message.
                if (std::filesystem::is_directory(text, ec)) {
                    return "cannot read " + Quoted(text) + ": it is a folder";
                }
                // A path that does not exist passes this test on purpose and reaches fopen, whose
                // errno then gives the reason in the system's words.
                if (std::filesystem::exists(text, ec) && !std::filesystem::is_regular_file(text, ec)) {
                    return "cannot read " + Quoted(text) + ": it is not a regular file";
                }
                // The file is opened only to see whether that works; the pointer closes it on
                // return, and fclose is not called when fopen gave null.
                const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(text.c_str(), "rb"),
                                                                           &std::fclose);
                if (!file) {
                    return "cannot read " + Quoted(text) + ": " + std::generic_category().message(errno);
                }
                return "";
            },
            "", "readable file"};
}

// "WxH" with both sides whole numbers in the window's limits; empty for anything else.
std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    // The text is split at the first 'x': "720x1280" gives 720 and 1280, while "720" has no 'x'
    // and is refused. The letter must be lower case.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<std::uint32_t> width = NumberText::ParseUint32(text.substr(0, x));
    const std::optional<std::uint32_t> height = NumberText::ParseUint32(text.substr(x + 1));
    // An unparsed side fails first, so the dereference is reached only with a value. The limits
    // are compared as unsigned numbers, which keeps a side such as 3000000000 from turning
    // negative; only sides within the limits reach the casts to int below.
    const auto fits = [](std::optional<std::uint32_t> side) {
        return side && *side >= static_cast<std::uint32_t>(WindowSize::kMin) &&
               *side <= static_cast<std::uint32_t>(WindowSize::kMax);
    };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return WindowSize{static_cast<int>(*width), static_cast<int>(*height)};
}

CLI::Validator WindowCheck() {
    return {[](std::string& text) -> std::string {
                return ParseWindowSize(text)
                           ? ""
                           : Quoted(text) + " is not WIDTHxHEIGHT with each side from " +
                                 std::to_string(WindowSize::kMin) + " to " + std::to_string(WindowSize::kMax);
            },
            "", "window size"};
}

// A file the game writes at the end of a run is checked at the start, so a run is not played
// only to find its output cannot be written: a folder, a FIFO, a link or a device is refused.
CLI::Validator OutputFileCheck() {
    return {[](std::string& text) -> std::string {
                if (text.empty()) return "must not be empty";
                const std::string why = FileReplace::Refusal(text);
                return why.empty() ? "" : "cannot write " + Quoted(text) + ": " + why;
            },
            "", "output file"};
}

// The log is appended to as the game runs, so it must also have a folder to go in; one that is
// missing is refused rather than made, as a mistyped path would be.
CLI::Validator LogFileCheck() {
    return {[](std::string& text) -> std::string {
                if (text.empty()) return "must not be empty";
                if (const std::string why = FileReplace::Refusal(text); !why.empty()) {
                    return "cannot write " + Quoted(text) + ": " + why;
                }
                // A bare name such as "game.log" has an empty parent path, which is_directory
                // would not find, so the working folder is tested in its place.
                std::filesystem::path folder = std::filesystem::path(text).parent_path();
                if (folder.empty()) folder = ".";
                std::error_code ec;
                if (!std::filesystem::is_directory(folder, ec)) {
                    return "cannot write " + Quoted(text) + ": the folder " + Quoted(folder.string()) +
                           " does not exist";
                }
                return "";
            },
            "", "log file"};
}

CLI::Validator ClockCheck() {
    return {[](std::string& text) -> std::string {
                return WallClock::Parse(text)
                           ? ""
                           : Quoted(text) + " is not a UTC date and time like 2026-12-23T07:05:00Z";
            },
            "", "clock"};
}

// Parse reads an empty string as an option that was not given. Without this check, --data-dir ""
// would quietly play on the default save folder, and --report "" would write no report.
CLI::Validator NonEmptyCheck() {
    return {[](std::string& text) -> std::string { return text.empty() ? "must not be empty" : ""; }, "",
            "path"};
}

CLI::Validator AdsCheck() {
    return {[](std::string& text) -> std::string {
                // The match is exact, so "Never" with a capital is refused.
                for (const auto& [name, mode] : kAdsModes) {
                    if (text == name) {
                        return "";
                    }
                }
                return Quoted(text) + " is not one of normal, instant, never, fail, skip";
            },
            "", "ads mode"};
}

// CLI11 keeps references to the fields of `raw` and writes them during app.parse, so `raw` must
// live until parsing is over. Options with a value are bound as strings, even the numeric ones, so
// that the checks see the typed text and can quote it back.
void Declare(CLI::App& app, RawOptions& raw) {
    app.get_formatter()->column_width(26);
    app.add_flag("--headless", raw.headless, "No window; fixed 1/60 s frames, input from the script");
    app.add_option("--data-dir", raw.dataDir,
                   "Save folder (default: $XDG_DATA_HOME/courier-city, else ~/.local/share/courier-city)")
        ->type_name("DIR")
        ->check(NonEmptyCheck());
    app.add_option("--seed", raw.seed, "Random seed, 0..4294967295 (default: from the clock, logged)")
        ->type_name("N")
        ->check(SeedCheck());
    app.add_option("--seconds", raw.seconds, "Stop after S seconds of game time (0 < S <= 86400)")
        ->type_name("S")
        ->check(SecondsCheck());
    app.add_option("--script", raw.script, "Automation script to run, one command a line")
        ->type_name("FILE")
        ->check(ReadableFileCheck());
    app.add_option("--dump-state", raw.dumpState, "Write the game's state as JSON to FILE at exit")
        ->type_name("FILE")
        ->check(OutputFileCheck());
    app.add_option("--log", raw.logFile, "Also write the log to FILE")
        ->type_name("FILE")
        ->check(LogFileCheck());
    app.add_flag("--autoplay", raw.autoplay,
                 "The autoplay courier plays; in the window a press on the street or a key takes over");
    app.add_option("--screenshot", raw.screenshot,
                   "Save a PNG of the window to FILE after the first frames, again at exit (windowed)")
        ->type_name("FILE")
        ->check(OutputFileCheck());
    app.add_option("--window", raw.window,
                   "Window size, e.g. 720x1280 or 1280x720 (default: portrait, fitting the display)")
        ->type_name("WxH")
        ->check(WindowCheck());
    app.add_option("--ads", raw.ads, "Local ad network: normal|instant|never|fail|skip (default: normal)")
        ->type_name("MODE")
        ->check(AdsCheck());
    app.add_flag("--no-pacing", raw.noPacing,
                 "Windowed: no frame cap and no vsync; logs the mean frame time at exit (measuring)");
    // Its need for --autoplay is enforced in Parse, once both options have been read, so their
    // order on the command line does not matter.
    app.add_option("--report", raw.reportDir,
                   "With --autoplay: timeline.csv, report.svg and summary.json in DIR at the end")
        ->type_name("DIR")
        ->check(NonEmptyCheck());
    app.add_option("--clock", raw.clock,
                   "Wall clock at the start, e.g. 2026-12-23T07:05:00Z; it then moves with game time")
        ->type_name("ISO-8601")
        ->check(ClockCheck());
    app.set_version_flag("--version", std::string(kProgram) + " " + COURIER_VERSION,
                         "Print the version and exit");
    // The limits, commands and exit statuses in this text are written by hand. Status 2 is
    // kBadArguments and 3 is AutomationScript::kBadScript; changing either constant means changing
    // this text.
    app.footer(
        "A run ends at the script's 'quit', after --seconds, at the end of the script, or when\n"
        "the window is closed; headless with neither --script nor --seconds, it runs\n"
        "60 s of game time.\n"
        "Script commands: wait S, stick H V S, hold S, press NAME, goto X Z [TIMEOUT],\n"
        "goto-object NAME [TIMEOUT], dump FILE, screenshot FILE (windowed), pause, resume,\n"
        "quit; '#' starts a comment.\n"
        "Windowed when a display is found (F11 fullscreen, F3 frame time), else headless.\n"
        "Exit status: 0 done, 1 the save, a dump or a screenshot could not be written,\n"
        "or another game runs on the data folder, 2 bad arguments, 3 a bad script line.\n"
        "SIGTERM or Ctrl-C ends the run as a quit does.");
}

// A name that passed AdsCheck is always found, since both search the same table; the empty result
// is for other names.
std::optional<AdsMode> AdsModeNamed(std::string_view name) {
    for (const auto& [text, mode] : kAdsModes) {
        if (name == text) {
            return mode;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> PathIfGiven(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(text);
}

// Leaving `options` empty is what tells the caller not to run the game; the message goes to `err`
// and the status is 2.
CommandLineResult Refuse(const std::string& message) {
    CommandLineResult result;
    result.exitStatus = CommandLine::kBadArguments;
    result.err = std::string(kProgram) + ": " + message + "\nRun '" + std::string(kProgram) +
                 " --help' to see the options.\n";
    return result;
}

}  // namespace

CommandLineResult CommandLine::Parse(int argc, const char* const* argv) {
    CLI::App app{"Courier City: deliver food through a small city.", std::string(kProgram)};
    RawOptions raw;
    Declare(app, raw);
    try {
        // CLI11 reports --help and --version by throwing as well, with types derived from
        // ParseError. Their handlers must therefore stand before the ParseError one, or asking for
        // help would be refused as a bad argument.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        CommandLineResult result;
        // The exit status keeps its default of 0, as printing the help is a success.
        result.out = app.help();
        return result;
    } catch (const CLI::CallForVersion& version) {
        CommandLineResult result;
        result.out = std::string(version.what()) + "\n";
        return result;
    } catch (const CLI::ParseError& e) {
        return Refuse(e.what());
    }
    if (!raw.reportDir.empty() && !raw.autoplay) {
        return Refuse("--report: the report is of an autoplay run; add --autoplay");
    }

    GameOptions options;
    options.headless = raw.headless;
    options.noPacing = raw.noPacing;
    // The environment matters only when no folder was given, so a run with --data-dir works with
    // neither variable set.
    if (!raw.dataDir.empty()) {
        options.dataDir = raw.dataDir;
    } else if (auto fallback = DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))) {
        options.dataDir = *fallback;
    } else {
        return Refuse("no data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR");
    }
    // The seed stays unset when absent, which keeps an explicit --seed 0 distinct from no seed at
    // all.
    if (!raw.seed.empty()) {
        options.seed = NumberText::ParseUint32(raw.seed);
    }
    if (!raw.seconds.empty()) {
        options.seconds = NumberText::ParseFinite(raw.seconds);
    }
    options.script = PathIfGiven(raw.script);
    options.dumpState = PathIfGiven(raw.dumpState);
    options.logFile = PathIfGiven(raw.logFile);
    options.autoplay = raw.autoplay;
    options.screenshot = PathIfGiven(raw.screenshot);
    if (!raw.window.empty()) {
        options.window = ParseWindowSize(raw.window);
    }
    if (!raw.ads.empty()) {
        options.ads = AdsModeNamed(raw.ads);
    }
    options.reportDir = PathIfGiven(raw.reportDir);
    if (!raw.clock.empty()) {
        options.clock = WallClock::Parse(raw.clock);
    }
    // This comes last because it compares the output paths with the data folder, and both must be
    // settled by then.
    if (const std::optional<std::string> refused = OutputIntoSave(options)) return Refuse(*refused);

    CommandLineResult result;
    result.options = std::move(options);
    return result;
}

std::optional<std::string> CommandLine::OutputIntoSave(const GameOptions& options) {
    // The order of this list decides which option is named when several point into the save:
    // --log, then --dump-state, then --screenshot. Options that were not given are skipped.
    for (const auto& [name, file] :
         {std::pair{"--log", options.logFile}, std::pair{"--dump-state", options.dumpState},
          std::pair{"--screenshot", options.screenshot}}) {
        // Writing any output over a file of the save would destroy progress.
        if (file && SaveFiles::Holds(options.dataDir, *file)) {
            return std::string(name) + ": " + Quoted(file->string()) +
                   " is a file of the save in the data folder; choose another path";
        }
    }
    return std::nullopt;
}

// With XDG_DATA_HOME "/x" the result is "/x/courier-city". With the relative "x" and HOME "/h" it
// is "/h/.local/share/courier-city". An empty variable counts as unset.
std::optional<std::filesystem::path> CommandLine::DefaultDataDir(const char* xdgDataHome, const char* home) {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome != nullptr && *xdgDataHome != '\0' && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "courier-city";
    }
    if (home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local/share/courier-city";
    }
    return std::nullopt;
}
