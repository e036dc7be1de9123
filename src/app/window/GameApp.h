#pragma once
// The game executable: reads the command line, opens the save, builds the scene, runs it on a
// backend (a window when there is a display, else headless), writes the dump and reports. Exit
// status: 0 done, 1 the save, a dump or a screenshot could not be written (or another game runs
// on the data folder), 2 bad arguments or a script command not available in this run, 3 a bad
// script line.
#include <ostream>

class GameApp {
public:
    // Never throws: an unexpected failure is a message on `err` and status 1.
    [[nodiscard]] static int Run(int argc, const char* const* argv, std::ostream& out,
                                 std::ostream& err) noexcept;
};
