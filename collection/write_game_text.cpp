#include "collection/write_game_text.h"

#include <cstring>
#include <string>
#include <string_view>

#include "base/error_reporting.h"

namespace zenthor {

void WriteGameText(platform::TextFileWriter& file, const char* text) {
  const std::string_view stored(text, std::strlen(text));
  // The first "]" CR "1" gets an empty line between the tags and the moves.
  const std::size_t tagsEnd = stored.find("]\r1");
  std::string out;
  out.reserve(stored.size() + stored.size() / 16 + 8);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    out += stored[i];
    if (stored[i] != '\r') continue;
    out += '\n';
    if (tagsEnd != std::string_view::npos && i == tagsEnd + 1) out += "\r\n";
  }
  file.WriteLine();
  file.WriteLine(out);
  CheckIoResult(file, 614);
}

}  // namespace zenthor
