// Writes in progress that must be undone when the run ends before they are
// complete: a replacement's scratch file is removed (the file it was to
// replace stays as it was), an append's file is cut back to the length it had
// before. The undoing happens when the run ends through exit (the I/O check,
// a terminating error) and when SIGINT, SIGTERM or SIGHUP arrives; the signal
// then ends the process with its default action, so the exit status still
// tells the signal.
//
// The records live in a small static table that the signal handler reads:
// file descriptor, length and scratch path, no allocation. A signal that was
// ignored when the first write began stays ignored; a handler that was there
// runs after the undoing.
#pragma once

#include <sys/types.h>

#include <string>

namespace zenthor::platform {

// A write in progress; 0 means none.
using PendingWrite = int;

// Creates the scratch file of a replacement (a new file that will be renamed
// over its target) from scratchTemplate, whose last six characters "XXXXXX"
// become a unique name (mkostemp), and records it, both while the signals
// are held back: no signal finds the file made but not recorded. Returns the
// open descriptor, or -1 with errno set. write is 0 when the table is full or
// the path too long; the write then goes on unguarded.
int CreateReplacement(std::string& scratchTemplate, PendingWrite& write);

// Records an append to the open file fd, which had length bytes before.
PendingWrite BeginAppend(int fd, off_t length);

// Records a file that must not outlast the run (a scratch file): it is
// removed as a replacement's scratch file is, unless EndPendingWrite comes
// first. 0 when the table is full or the path too long.
PendingWrite RemoveWhenRunEnds(const std::string& path);

// The write is complete (or undone by its owner): forgets it.
void EndPendingWrite(PendingWrite write);

// Undoes the write now (scratch file removed, or file cut back) and forgets it.
void UndoPendingWrite(PendingWrite write);

}  // namespace zenthor::platform
