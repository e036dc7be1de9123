#pragma once
// Takes the group's and others' access away from an open file. The save set tells how the player
// plays, so its files are the owner's alone, also those that existed before the game opened them
// (a file's mode is only chosen by the call that creates it).

// False when the file's mode cannot be read or changed; a file already the owner's is left as is.
bool MakeOwnerOnly(int fd) noexcept;
