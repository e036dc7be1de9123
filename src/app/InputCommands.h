#pragma once
// The script commands that play as a player would, through the same input the windowed game
// reads: `stick H V S`, `hold S`, `press NAME`, `goto X Z [TIMEOUT]` and `goto-object NAME [TIMEOUT]`.
class ScriptExecutor;

namespace InputCommands {
void Register(ScriptExecutor& executor);
}
