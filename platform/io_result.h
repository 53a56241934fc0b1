// Result codes of file operations, in the numbering the program reports:
// 0 success, 2 file not found, 3 path not found, 4 too many open files,
// 5 access denied, 100 read error, 101 write error, 103 file not open.
#pragma once

namespace zenthor::platform {

inline constexpr int kIoOk = 0;
inline constexpr int kIoFileNotFound = 2;
inline constexpr int kIoPathNotFound = 3;
inline constexpr int kIoTooManyFiles = 4;
inline constexpr int kIoAccessDenied = 5;
inline constexpr int kIoReadError = 100;
inline constexpr int kIoWriteError = 101;
inline constexpr int kIoFileNotOpen = 103;

// The result code for an operating-system error number of a failed open.
int IoResultFromOpenError(int errorNumber);

}  // namespace zenthor::platform
