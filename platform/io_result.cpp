#include "platform/io_result.h"

#include <cerrno>

namespace zenthor::platform {

int IoResultFromOpenError(int errorNumber) {
  switch (errorNumber) {
    case ENOENT: return kIoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return kIoPathNotFound;
    case EMFILE:
    case ENFILE: return kIoTooManyFiles;
    default: return kIoAccessDenied;  // EACCES, EPERM, EROFS, EISDIR and the rest
  }
}

}  // namespace zenthor::platform
