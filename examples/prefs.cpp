// Example: saved preferences in a data folder. A first launch earns cash and turns the sound
// off, written through at every set; the game then stops without any save step, and a second
// launch reads it all back. A damaged file is moved aside and a fresh one started. Set up,
// update, draw, tear down; exits 1 if anything read back differs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "engine/prefs/Preferences.h"

namespace fs = std::filesystem;

namespace {

bool Check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "prefs example: %s\n", what);
    return ok;
}

}  // namespace

int main() {
    // Set up: a folder of our own under the temporary folder.
    std::string pattern = (fs::temp_directory_path() / "courier-prefs-example-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "prefs example: cannot make a folder under %s\n",
                     fs::temp_directory_path().c_str());
        return 1;
    }
    const fs::path dir = pattern;
    bool ok = true;
    {
        std::string error;
        std::unique_ptr<Preferences> prefs = Preferences::Open(dir / "game", &error);
        if (!Check(prefs != nullptr, error.c_str())) return 1;

        // Update: five deliveries of 12 cash, each stored at once, and the sound switched off.
        for (int delivery = 1; delivery <= 5; ++delivery) {
            (void)prefs->SetInt("Cash", prefs->GetInt("Cash", 0) + 12);
        }
        (void)prefs->SetInt("Sound", 0);
        (void)prefs->SetFloat("IncomeTipPerMinute", 0.5f);
        std::printf("first launch wrote %s\n", prefs->path().c_str());
    }  // the game stops here: no save step, the store is just closed

    {
        std::string error;
        std::unique_ptr<Preferences> prefs = Preferences::Open(dir / "game", &error);
        if (!Check(prefs != nullptr, error.c_str())) return 1;

        // Draw: the second launch's view, with a key it never stored and one read as the wrong
        // type (the default, with a warning).
        std::printf("second launch reads:\n");
        std::printf("  Cash               %d\n", prefs->GetInt("Cash", 0));
        std::printf("  Sound              %d\n", prefs->GetInt("Sound", 1));
        std::printf("  IncomeTipPerMinute %.2f\n",
                    static_cast<double>(prefs->GetFloat("IncomeTipPerMinute", 0.33f)));
        std::printf("  Tip                %d (absent: the default, not stored)\n", prefs->GetInt("Tip", 0));
        std::printf("  Cash as text       \"%s\"\n", prefs->GetString("Cash", "").c_str());
        ok &= Check(prefs->GetInt("Cash", 0) == 60, "Cash did not survive the restart");
        ok &= Check(prefs->GetInt("Sound", 1) == 0, "Sound did not survive the restart");
        ok &= Check(prefs->GetFloat("IncomeTipPerMinute", 0.33f) == 0.5f, "the tip rate did not survive");
        ok &= Check(!prefs->HasKey("Tip"), "reading a default stored it");
    }

    // Update: a file that is not a database at all, as after a crash of the disk.
    {
        const fs::path damagedDir = dir / "damaged";
        fs::create_directories(damagedDir);
        std::ofstream(damagedDir / "prefs.sqlite3") << "this is not a database";
        std::string error;
        std::unique_ptr<Preferences> prefs = Preferences::Open(damagedDir, &error);
        ok &= Check(prefs != nullptr && prefs->Keys().empty(), "a damaged file did not give a fresh store");
        int movedAside = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(damagedDir)) {
            if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-")) ++movedAside;
        }
        std::printf("damaged file: %d moved aside, fresh store with %zu keys\n", movedAside,
                    prefs ? prefs->Keys().size() : 0);
        ok &= Check(movedAside == 1, "the damaged file was not kept aside");
    }

    // Tear down: the stores are closed; remove the folder.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return ok ? 0 : 1;
}
