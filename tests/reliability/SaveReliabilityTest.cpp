// The save under every way a run can end or be disturbed: killed at random moments, stopped by a
// signal or a window close, a second game on the folder, writes refused for a while or for good.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SaveFolder.h"
#include "app/GameProcess.h"
#include "app/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Deliveries and the purchase of the first pad (district 1.1 for 50 cash), then more deliveries.
constexpr const char* kPlay =
    "dump started.json\n"
    "goto-object HotDogStand/PickupArea 30\nwait 2.5\n"
    "goto-object HotDogStand/CustomerSpot 30\nwait 2.5\n"
    "goto 24 50.5 30\nwait 3\n"
    "goto-object HotDogStand/PickupArea 30\nwait 2.5\n"
    "goto-object HotDogStand/CustomerSpot 30\nwait 2.5\n"
    "dump played.json\n";
constexpr int kFirstPadPrice = 50;

std::vector<std::string> Args(const std::string& script) {
    return {"--headless", "--data-dir", "data", "--seed", "5", "--script", script};
}

// Cash and tips plus what they bought: buying moves value, so this never falls while playing.
int Worth(const SaveFolder& save) {
    return save.Int("Cash", 0) + save.Int("Tip", 0) +
           (save.Int("UnlockCityCount", -1) >= 0 ? kFirstPadPrice : 0);
}

// Now as the save writes times, to the second; ISO 8601 texts compare in time order.
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string QuitTime(const SaveFolder& save) {
    const std::map<std::string, std::string> rows = save.Rows();
    const auto row = rows.find("GameQuitTime");
    return row == rows.end() ? std::string() : row->second;
}

void WaitFor(GameProcess& game, const fs::path& file) {
    while (game.Running() && !fs::exists(file)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

nlohmann::json Json(const TempFolder& dir, const std::string& name) {
    return nlohmann::json::parse(dir.Read(name), nullptr, false);
}

// A fresh save that can just afford the first pad once a delivery has paid.
void StartWithCash(const TempFolder& dir, int cash) {
    fs::create_directories(dir.path() / "data");
    const SaveFolder save(dir.path() / "data");
    ASSERT_EQ(
        save.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                  "('int','float','string')), value NOT NULL); INSERT INTO prefs VALUES ('Cash', 'int', " +
                  std::to_string(cash) + ")"),
        "");
}

// The full path of `program` on PATH, or empty.
std::string OnPath(const std::string& program) {
    std::istringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir) / program;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// Sends WM_DELETE_WINDOW to the game's window a second after it appears, through the X library
// itself, as a window manager's close button would; a virtual display has no window manager.
constexpr const char* kCloseWindow =
    R"(# Asks every top-level window that accepts it to close, as a window manager's close button does.
import ctypes, ctypes.util, sys, time
from ctypes import POINTER, byref, c_char_p, c_int, c_long, c_uint, c_ulong, c_void_p
X = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
X.XOpenDisplay.restype = c_void_p
X.XOpenDisplay.argtypes = [c_char_p]
X.XDefaultRootWindow.restype = c_ulong
X.XDefaultRootWindow.argtypes = [c_void_p]
X.XInternAtom.restype = c_ulong
X.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
X.XQueryTree.argtypes = [c_void_p, c_ulong, POINTER(c_ulong), POINTER(c_ulong), POINTER(POINTER(c_ulong)), POINTER(c_uint)]
X.XGetWMProtocols.argtypes = [c_void_p, c_ulong, POINTER(POINTER(c_ulong)), POINTER(c_int)]
X.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, c_void_p]
X.XFlush.argtypes = [c_void_p]
class Event(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("window", c_ulong), ("message_type", c_ulong), ("format", c_int), ("l", c_long * 5),
                ("pad", c_long * 24)]
d = X.XOpenDisplay(None)
if not d:
    sys.exit("no display")
protocols_atom = X.XInternAtom(d, b"WM_PROTOCOLS", 0)
delete_atom = X.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
def closable():
    root, parent, children, count = c_ulong(), c_ulong(), POINTER(c_ulong)(), c_uint()
    X.XQueryTree(d, X.XDefaultRootWindow(d), byref(root), byref(parent), byref(children), byref(count))
    found = []
    for i in range(count.value):
        protocols, n = POINTER(c_ulong)(), c_int()
        if X.XGetWMProtocols(d, children[i], byref(protocols), byref(n)):
            if any(protocols[j] == delete_atom for j in range(n.value)):
                found.append(children[i])
    return found
deadline = time.time() + 60
while not closable() and time.time() < deadline:
    time.sleep(0.2)
time.sleep(float(sys.argv[1]) if len(sys.argv) > 1 else 1.0)
print("closing at", time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime()), flush=True)
for w in closable():
    e = Event(type=33, window=w, message_type=protocols_atom, format=32)
    e.l[0] = delete_atom
    X.XSendEvent(d, w, 0, 0, byref(e))
X.XFlush(d)
)";

TEST(CrashSafety, KillsAtRandomMomentsNeverLoseProgress) {
    TempFolder dir;
    StartWithCash(dir, 45);
    dir.Write("play.txt", std::string(kPlay) + "wait 20\n");
    const SaveFolder save(dir.path() / "data");
    // The moments span one whole run on this machine, whatever its speed (a sanitizer build is
    // slower): from start-up through the deliveries and the pad to the end.
    std::chrono::microseconds runLength{};
    {
        TempFolder scratch;
        StartWithCash(scratch, 45);
        scratch.Write("play.txt", std::string(kPlay) + "wait 20\n");
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(GameProcess::Run(Args("play.txt"), scratch.path()).status, 0);
        runLength =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }
    // Start-up is most of a run now that play is quick, and the pad comes near its end; moments
    // up to half as long again past the measured end let some runs finish, so the pad is reached
    // however the machine's load stretches one run against another.
    std::mt19937 random(20261224);
    std::uniform_int_distribution<long long> momentUs(0, runLength.count() * 3 / 2);
    int worth = Worth(save);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        GameProcess game = GameProcess::Start(Args("play.txt"), dir.path());
        std::this_thread::sleep_for(std::chrono::microseconds(momentUs(random)));
        if (const std::optional<pid_t> pid = game.GamePid(); pid && game.Running()) kill(*pid, SIGKILL);
        const GameResult run = game.Wait();
        ASSERT_TRUE(run.status == 128 + SIGKILL || run.status == 0) << run.status << run.err;
        ASSERT_EQ(save.Integrity(), "ok");
        const int now = Worth(save);
        EXPECT_GE(now, worth) << "went backwards";
        worth = now;
    }
    EXPECT_EQ(save.DamagedCount(), 0);
    EXPECT_GE(save.Int("UnlockCityCount", -1), 0) << "no run got as far as the pad";

    // A stop request ends the run as a quit does, at any moment of play. The play goes on until
    // the signal, so it is always the signal that ends it.
    dir.Write("play.txt", std::string(kPlay) + "wait 80000\n");
    for (int stop = 0; stop < 3; ++stop) {
        SCOPED_TRACE("SIGTERM " + std::to_string(stop));
        fs::remove(dir.path() / "started.json");
        GameProcess game = GameProcess::Start(Args("play.txt"), dir.path());
        WaitFor(game, dir.path() / "started.json");
        std::this_thread::sleep_for(std::chrono::microseconds(momentUs(random) / 2));
        const std::string stoppedAt = UtcNow();
        if (const std::optional<pid_t> pid = game.GamePid(); pid && game.Running()) kill(*pid, SIGTERM);
        const GameResult run = game.Wait();
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_GE(QuitTime(save), stoppedAt) << "the quit time is stored as the run ends";
        EXPECT_NE(run.out.find("Headless run:"), std::string::npos) << run.out << run.err;
        EXPECT_EQ(save.Integrity(), "ok");
        EXPECT_GE(Worth(save), worth);
        worth = Worth(save);
    }
}

// Closing the window ends the run as a quit does, with the save whole. (In the WindowedRun suite
// with the other tests whose game opens a GL context, which the sanitizer run checks apart.)
TEST(WindowedRun, ClosingTheWindowEndsTheRunAsAQuitWithTheSaveWhole) {
    const std::string xvfb = OnPath("xvfb-run");
    const std::string python = OnPath("python3");
    if (xvfb.empty() || python.empty()) GTEST_SKIP() << "needs xvfb-run and python3 to close a window";
    TempFolder dir;
    StartWithCash(dir, 45);
    dir.Write("close.py", kCloseWindow);
    const GameResult run =
        GameProcess::Run({"--data-dir", "data", "--seed", "3", "--window", "320x240"}, dir.path(),
                         {xvfb, "-a", "-s", "-screen 0 320x240x24", "/bin/sh", "-c",
                          "\"$0\" \"$@\" & " + python + " close.py 2.5; wait $!"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Windowed run"), std::string::npos) << run.out << run.err;
    const SaveFolder save(dir.path() / "data");
    EXPECT_EQ(save.Integrity(), "ok");
    EXPECT_EQ(save.Int("Cash", 0), 45);
    // Past the start's own write: the close, not the start, left this quit time.
    const std::size_t closing = run.out.find("closing at ");
    ASSERT_NE(closing, std::string::npos) << run.out;
    EXPECT_GE(QuitTime(save), run.out.substr(closing + 11, 20));
}

TEST(OneGamePerFolder, ASecondGameRefusesUntilTheFirstHasEnded) {
    TempFolder dir;
    dir.Write("long.txt", "dump up.json\nwait 3000\n");
    GameProcess first = GameProcess::Start(Args("long.txt"), dir.path());
    WaitFor(first, dir.path() / "up.json");
    ASSERT_TRUE(first.Running());

    const GameResult second =
        GameProcess::Run({"--headless", "--data-dir", "data", "--seconds", "0.5"}, dir.path());
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("another game is already running on the data folder 'data'"), std::string::npos)
        << second.err;
    EXPECT_EQ(second.out.find("Headless run"), std::string::npos) << "it ran";

    // Dying frees the folder: no lock outlives its game.
    kill(*first.GamePid(), SIGKILL);
    (void)first.Wait();
    const GameResult third =
        GameProcess::Run({"--headless", "--data-dir", "data", "--seconds", "0.5"}, dir.path());
    EXPECT_EQ(third.status, 0) << third.err;
}

// Plays kPlay, then stops the game by SIGTERM once it has played; `lock` is how long another
// program holds the save's write lock from the start of play.
GameResult PlayThenStop(const TempFolder& dir, std::chrono::milliseconds lock) {
    StartWithCash(dir, 45);
    dir.Write("play.txt", std::string(kPlay) + "wait 80000\n");
    GameProcess game = GameProcess::Start(Args("play.txt"), dir.path());
    WaitFor(game, dir.path() / "started.json");
    if (lock.count() > 0) {
        EXPECT_EQ(SaveFolder(dir.path() / "data").HoldWriteLock(lock), "");
    }
    WaitFor(game, dir.path() / "played.json");
    if (const std::optional<pid_t> pid = game.GamePid()) kill(*pid, SIGTERM);
    return game.Wait();
}

// Another program holding the write lock for 3 s while the courier earns and buys: the held sets
// go in once it lets go, and the save ends exactly as an undisturbed run's.
TEST(HeldWrites, AnOutsideLockForThreeSecondsLosesNothing) {
    TempFolder calm;
    const GameResult reference = PlayThenStop(calm, std::chrono::milliseconds(0));
    ASSERT_EQ(reference.status, 0) << reference.err;
    const std::map<std::string, std::string> expected = SaveFolder(calm.path() / "data").Rows();
    ASSERT_EQ(expected.at("UnlockCityCount"), "0") << "the run did not buy the pad";

    TempFolder locked;
    const GameResult run = PlayThenStop(locked, std::chrono::milliseconds(3000));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("database is locked"), std::string::npos) << "the lock never got in the way";
    std::map<std::string, std::string> rows = SaveFolder(locked.path() / "data").Rows();
    // The stop comes at a moment of the clock, so the time and the seconds played differ.
    std::map<std::string, std::string> want = expected;
    for (const char* key : {"GameQuitTime", "playTime"}) {
        rows.erase(key);
        want.erase(key);
    }
    EXPECT_EQ(rows, want);
    EXPECT_EQ(Json(locked, "played.json")["cash"], Json(calm, "played.json")["cash"]);
}

// A save that refuses every write for the whole run: the player is told once, the run says so at
// the end and exits with status 1, and what was earned still shows while it runs.
TEST(HeldWrites, AFaultLastingTheWholeRunIsToldAndEndsWithStatusOne) {
    struct Fault {
        const char* name;
        std::string table;                  // the prefs table as the run finds it
        std::vector<std::string> launcher;  // what starts the game
    };
    const std::string ours =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
        "('int','float','string')), "
        "value NOT NULL";
    // (A schema that refuses every row from the start is damage: SaveDamageRunTest.)
    const std::vector<Fault> faults = {
        // 72 blocks of 512 bytes: the shared-memory index and the dump fit, the write-ahead log
        // soon does not.
        {"a file size limit", ours + ")", {"/bin/sh", "-c", "ulimit -f 72 && exec \"$0\" \"$@\""}},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TempFolder dir;
        fs::create_directories(dir.path() / "data");
        ASSERT_EQ(SaveFolder(dir.path() / "data").Exec(fault.table), "");
        dir.Write("play.txt", std::string(kPlay) + "wait 20\n");
        std::vector<std::string> args = Args("play.txt");
        args.insert(args.end(), {"--dump-state", "end.json"});
        const GameResult run = GameProcess::Run(args, dir.path(), fault.launcher);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("progress could not be saved"), std::string::npos) << run.err;
        const nlohmann::json end = Json(dir, "end.json");
        ASSERT_FALSE(end.is_discarded()) << run.err;
        EXPECT_GT(end["cash"].get<int>(), 0) << "reads show what was earned";
        int told = 0;
        for (const nlohmann::json& toast : end["ui"]["toasts"]) told += toast == "Progress cannot be saved";
        EXPECT_EQ(told, 1);
    }
}

}  // namespace
