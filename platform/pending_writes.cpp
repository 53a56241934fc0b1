#include "platform/pending_writes.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace zenthor::platform {

namespace {

enum : int { kFree = 0, kReplacement = 1, kAppend = 2 };

// One write in progress, as the signal handler sees it.
struct PendingRecord {
  volatile std::sig_atomic_t kind = kFree;
  int fd = -1;
  off_t length = 0;
  char scratchPath[4096] = {};
};

constexpr int kRecords = 8;  // a few writes at once, and the run's scratch files
constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

std::array<PendingRecord, kRecords> records;
std::array<struct sigaction, kSignals.size()> previousActions;
std::array<bool, kSignals.size()> handlerInstalled = {};
int recordsInUse = 0;
bool exitHookAdded = false;

// Only async-signal-safe calls: it runs in the signal handler.
void Undo(PendingRecord& record) {
  if (record.kind == kReplacement) {
    ::unlink(record.scratchPath);
  } else if (record.kind == kAppend) {
    while (::ftruncate(record.fd, record.length) != 0 && errno == EINTR) {
    }
  }
  record.kind = kFree;
}

void UndoAll() {
  for (PendingRecord& record : records) Undo(record);
}

// Undoes the writes, then lets the signal do what it did before this write
// began: end the run, or first run the handler that was there (which may
// have its own clean-up to do).
extern "C" void UndoAndEndBySignal(int signalNumber) {
  UndoAll();
  struct sigaction before {};
  before.sa_handler = SIG_DFL;
  sigemptyset(&before.sa_mask);
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (kSignals[i] == signalNumber && handlerInstalled[i]) before = previousActions[i];
  }
  ::sigaction(signalNumber, &before, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signalNumber);
  ::raise(signalNumber);
  ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
}

extern "C" void UndoAtExit() { UndoAll(); }

// The three signals held back while the table changes, so that the handler
// never sees a record half written.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signalNumber : kSignals) sigaddset(&held, signalNumber);
    ::sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

void InstallHandlers() {
  if (!exitHookAdded) exitHookAdded = std::atexit(UndoAtExit) == 0;
  struct sigaction action {};
  action.sa_handler = UndoAndEndBySignal;
  sigemptyset(&action.sa_mask);
  for (const int signalNumber : kSignals) sigaddset(&action.sa_mask, signalNumber);
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    handlerInstalled[i] = false;
    if (::sigaction(kSignals[i], nullptr, &previousActions[i]) != 0) continue;
    if (previousActions[i].sa_handler == SIG_IGN) continue;  // an ignored signal does not end the run
    handlerInstalled[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

// Puts back what was there before, unless another handler has taken the
// signal since (it then stays).
void RestoreHandlers() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction now {};
    if (handlerInstalled[i] && ::sigaction(kSignals[i], nullptr, &now) == 0 && now.sa_handler == UndoAndEndBySignal) {
      ::sigaction(kSignals[i], &previousActions[i], nullptr);
    }
    handlerInstalled[i] = false;
  }
}

// Fills a free record; 0 when none is free.
PendingWrite Begin(int kind, int fd, off_t length, const std::string& scratchPath) {
  if (scratchPath.size() >= sizeof(PendingRecord::scratchPath)) return 0;
  const SignalsHeld held;
  for (int i = 0; i < kRecords; ++i) {
    PendingRecord& record = records[static_cast<std::size_t>(i)];
    if (record.kind != kFree) continue;
    record.fd = fd;
    record.length = length;
    std::memcpy(record.scratchPath, scratchPath.c_str(), scratchPath.size() + 1);
    record.kind = kind;
    if (recordsInUse++ == 0) InstallHandlers();
    return i + 1;
  }
  return 0;
}

void Finish(PendingWrite write, bool undo) {
  if (write < 1 || write > kRecords) return;
  const SignalsHeld held;
  PendingRecord& record = records[static_cast<std::size_t>(write - 1)];
  if (record.kind == kFree) return;
  if (undo) Undo(record);
  record.kind = kFree;
  if (--recordsInUse == 0) RestoreHandlers();
}

}  // namespace

int CreateReplacement(std::string& scratchTemplate, PendingWrite& write) {
  const SignalsHeld held;
  const int fd = ::mkostemp(scratchTemplate.data(), O_CLOEXEC);
  write = fd < 0 ? 0 : Begin(kReplacement, -1, 0, scratchTemplate);
  return fd;
}

PendingWrite BeginAppend(int fd, off_t length) { return Begin(kAppend, fd, length, std::string()); }

PendingWrite RemoveWhenRunEnds(const std::string& path) { return Begin(kReplacement, -1, 0, path); }

void EndPendingWrite(PendingWrite write) { Finish(write, false); }

void UndoPendingWrite(PendingWrite write) { Finish(write, true); }

}  // namespace zenthor::platform
